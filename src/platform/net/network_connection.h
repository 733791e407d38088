#pragma once

#include "platform/base/handle.h"
#include "platform/transport/peer.h"

#include <string>

namespace velmo {

class HostSession;
class NetworkIdentity;

/// The host's view of one client, its own included.
class NetworkConnection : public Referable {
public:
    NetworkConnection(HostSession& host, transport::PeerId id, double connectedAt);

    transport::PeerId Id() const { return id_; }
    std::string ToString() const;
    /// The host's own client.
    bool IsLocal() const { return id_ == transport::HostPeer; }
    /// In the world's time.
    double ConnectedAt() const { return connectedAt_; }
    /// The client's player object; empty until it has been added.
    Handle<NetworkIdentity> Player() const { return player_; }

    /// Lets the client speak and hear. Until then no voice passes to or from it.
    void AdmitToVoice();

    /// Delivers what was sent so far and takes nothing more from the client. The end of the connection is reported
    /// with the next frame's input. Does nothing to the host's own client.
    void Disconnect();
    bool IsOpen() const { return open_; }

    /// For a command that costs the room far more than its size: counts as if the client had sent so many bytes more.
    void Surcharge(std::size_t bytes) { debt_ += static_cast<double>(bytes); }

private:
    friend class HostSession;

    /// False once the client has sent far more than an honest one does.
    bool Charge(std::size_t bytes, double now);

    HostSession& host_;
    transport::PeerId id_;
    double connectedAt_;
    Handle<NetworkIdentity> player_;
    bool open_ = true;
    bool ready_ = false;
    bool admitted_ = false;
    double debt_ = 0;
    double chargedAt_ = 0;
};

} // namespace velmo
