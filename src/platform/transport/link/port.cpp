#include "platform/transport/link/port.h"

namespace velmo::transport {

Port OpenPort(Network& network, const Address& local, const Listener::Handler& onStream,
              const DatagramSocket::Handler& onDatagram)
{
    // A number that the system picks as free for TCP may be taken for UDP.
    constexpr int MaxPicks = 16;
    for (int pick = 1;; ++pick) {
        Port port{network.Listen(local, onStream)};
        try {
            port.datagrams = network.Bind({local.host, port.listener->Port()}, onDatagram);
            return port;
        } catch (const NetworkError&) {
            if (local.port != 0 || pick == MaxPicks)
                throw;
        }
    }
}

} // namespace velmo::transport
