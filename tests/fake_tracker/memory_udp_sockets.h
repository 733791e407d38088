#pragma once

#include "platform/system/udp/udp_sockets.h"

#include <map>

namespace velmo::test {

/// The UDP ports of an imagined machine. A datagram is handled before `Send` returns.
class MemoryUdpSockets : public UdpSockets {
public:
    std::unique_ptr<UdpReceiver> Bind(const std::string& address, int port) override;
    bool IsPortTaken(int port) override;

    /// The datagram is lost unless somebody receives on that port.
    void Send(int port, ByteView datagram);
    /// As when the receive thread of that port ends: the port stays taken, and nothing arrives until it starts again.
    void EndReceiving(int port);

private:
    std::map<int, std::weak_ptr<UdpReceiver::Handler>> ports_;
};

} // namespace velmo::test
