#pragma once

#include "platform/transport/link/link.h"

namespace velmo::transport {

/// Voice between the host and one client: in datagrams while probes show that they pass both ways, else on the link.
class VoiceLane {
public:
    using DatagramSender = std::function<void(const SocketAddress& to, ByteView datagram)>;
    /// The speaker is whoever the other side claims it to be.
    using Receiver = std::function<void(PeerId speaker, ByteView packet)>;

    /// Without `destination`, datagrams go to where the other side's come from.
    VoiceLane(Network& network, Link& link, PeerId client, std::optional<SocketAddress> destination,
              DatagramSender sender, Receiver receiver);

    void Send(PeerId speaker, ByteView packet);
    void OnDatagram(const SocketAddress& from, ByteView datagram);
    /// To be called at every tick.
    void Probe();

private:
    bool IsRecent(const std::optional<Time>& time) const;

    Network& network_;
    Link& link_;
    DatagramSeal seal_;
    bool followsSource_;
    std::optional<SocketAddress> destination_;
    DatagramSender sender_;
    Receiver receiver_;
    std::optional<Time> lastHeard_;
    std::optional<Time> lastConfirmed_;
};

} // namespace velmo::transport
