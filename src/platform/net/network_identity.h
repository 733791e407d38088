#pragma once

#include "platform/net/message_kind.h"
#include "platform/net/network_connection.h"
#include "platform/scene/component.h"

namespace velmo {

class NetworkComponent;
class Session;

/// Given by the host, in ascending order and never twice while it hosts.
using NetId = std::uint32_t;

/// Makes an object one copy of a player object. The network manager adds it to the root, and it knows its id and
/// its owner before any creation callback runs.
class NetworkIdentity : public Component {
public:
    NetworkIdentity(Session& session, NetId id, bool isLocalPlayer, Handle<NetworkConnection> owner);

    NetId Id() const { return id_; }
    /// This peer owns the object. It stays true while the object is destroyed.
    bool IsLocalPlayer() const { return isLocalPlayer_; }
    /// False once the object has left the room: it is then hidden, and destroyed at the end of the frame.
    bool IsSpawned() const { return static_cast<bool>(session_); }
    /// This copy is spawned on the peer that hosts.
    bool IsServer() const;
    /// Known on the host only.
    Handle<NetworkConnection> Owner() const { return owner_; }

private:
    friend class ClientSession;
    friend class HostSession;
    friend class NetworkComponent;
    friend class Session;

    /// Numbers the networked components, the same on every peer.
    void CollectComponents();
    NetworkComponent& ReadComponent(NetworkReader& reader) const;
    void WriteFullState(NetworkWriter& writer) const;
    void ReadFullState(NetworkReader& reader) const;
    void StartLocalPlayer() const;

    Handle<Session> session_;
    NetId id_;
    bool isLocalPlayer_;
    Handle<NetworkConnection> owner_;
    std::vector<Handle<NetworkComponent>> components_;
};

} // namespace velmo
