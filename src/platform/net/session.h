#pragma once

#include "platform/net/network_identity.h"
#include "platform/scene/scene_object.h"

#include <map>

namespace velmo {

class NetworkManager;

/// One stay in a room, as its host or as a client, and this peer's copies of the player objects.
class Session : public Referable {
public:
    virtual bool IsHost() const = 0;
    bool IsConnected() const { return connected_; }

    /// Handles what has arrived. Any handler may close the session, so the caller keeps it alive meanwhile.
    virtual void Poll() = 0;
    virtual void Flush() = 0;
    virtual void SendToHost(ByteView message) = 0;

    /// Sends what is queued, ends every connection and takes all objects out of the room. Raises nothing.
    void Close();

protected:
    explicit Session(NetworkManager& manager)
        : manager_(manager)
    {
    }

    virtual void ReleaseEndpoint() = 0;
    bool IsClosed() const { return closed_; }
    void Connect();

    /// Makes a copy from the player template and shows it.
    NetworkIdentity& CreateObject(NetId id, bool isLocalPlayer, Handle<NetworkConnection> owner);
    void RemoveObject(NetId id);
    /// Throws `ProtocolError` for an id that is not in the room.
    NetworkIdentity& ReadObject(NetworkReader& reader) const;

    /// Runs the handling of one message and gives the reason if it broke the protocol. Other errors are logged.
    std::optional<std::string> Dispatch(const std::function<void()>& handle) const;

    NetworkManager& manager_;
    std::map<NetId, Handle<NetworkIdentity>> objects_;

private:
    bool connected_ = false;
    bool closed_ = false;
};

} // namespace velmo
