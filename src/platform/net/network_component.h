#pragma once

#include "platform/net/network_identity.h"

#include <functional>

namespace velmo {

class SyncVarBase;

/// A component of a player object, of which every peer has a copy. It declares its `Command`s, `ClientCall`s
/// (remote_call.h) and `SyncVar`s (sync_var.h) as members; their order numbers them on the wire.
///
///     Command<int> CmdWave{this, [this](int times) { RpcWave(times); }};
///     ClientCall<int> RpcWave{this, &Greeter::Wave};
///     SyncVar<NullableString> name{this, &Greeter::OnNameChanged};
///
/// On a client a new copy is shown, reads its full state and then, if it is the local player, gets
/// `OnStartLocalPlayer`; `Start` follows in the same frame.
class NetworkComponent : public Component {
public:
    /// Throws `MissingObjectError` on an object that no network manager made; the questions below then say no.
    NetworkIdentity& Identity() const { return *identity_; }
    bool IsLocalPlayer() const { return identity_ && identity_->IsLocalPlayer(); }
    bool IsSpawned() const { return identity_ && identity_->IsSpawned(); }
    bool IsServer() const { return identity_ && identity_->IsServer(); }

protected:
    virtual void OnStartLocalPlayer() { }

    /// What the host adds to the variables for a peer that first gets the object. The reader may stop early.
    virtual void WriteSnapshot(NetworkWriter&) { }
    virtual void ReadSnapshot(NetworkReader&) { }

private:
    friend class ClientSession;
    friend class HostSession;
    friend class NetworkIdentity;
    friend class RemoteCall;
    friend class SyncVarBase;

    struct Receiver {
        MessageKind kind;
        std::function<void(NetworkReader&)> run;
    };

    void ReceiveCall(MessageKind kind, NetworkReader& reader) const;
    void SendToHost(ByteView message) const;
    /// To the open connections that `wanted` picks.
    void SendToClients(ByteView message, const std::function<bool(const NetworkConnection&)>& wanted) const;

    void WriteFullState(NetworkWriter& writer);
    void ReadFullState(NetworkReader& reader);
    /// The message that tells the changes since the last call, if there are any.
    std::optional<Bytes> TakeChanges();
    void ReadChanges(NetworkReader& reader) const;

    Handle<NetworkIdentity> identity_;
    std::uint32_t index_ = 0;
    std::vector<Receiver> receivers_;
    std::vector<SyncVarBase*> variables_;
    std::uint64_t dirty_ = 0;
};

} // namespace velmo
