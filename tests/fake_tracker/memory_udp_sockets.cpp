/*
 * Delivers datagrams by calling the handler directly, in the thread of the sender. The receiver
 * owns the slot for its handler and the port map only watches it, so destroying the receiver frees
 * the port.
 */
#include "fake_tracker/memory_udp_sockets.h"

#include <stdexcept>

namespace velmo::test {
namespace {

class MemoryUdpReceiver : public UdpReceiver {
public:
    // Exists from the start, with an empty handler in it: a port can be taken before anybody
    // receives.
    const std::shared_ptr<Handler> slot = std::make_shared<Handler>();

    void StartReceiving(Handler handler) override { *slot = std::move(handler); }
    bool IsReceiving() const override { return static_cast<bool>(*slot); }
};

} // namespace

std::unique_ptr<UdpReceiver> MemoryUdpSockets::Bind(const std::string& address, int port)
{
    if (!IsIpv4Address(address))
        throw std::invalid_argument("not an IPv4 address");
    if (IsPortTaken(port))
        return nullptr;
    auto receiver = std::make_unique<MemoryUdpReceiver>();
    ports_[port] = receiver->slot;
    return receiver;
}

bool MemoryUdpSockets::IsPortTaken(int port)
{
    // An unknown port gets an empty entry here, which counts as expired and so as free.
    return !ports_[port].expired();
}

void MemoryUdpSockets::Send(int port, ByteView datagram)
{
    // The lock keeps the slot alive during the call, even if the handler destroys its receiver.
    if (const auto handler = ports_[port].lock(); handler && *handler)
        (*handler)(datagram);
}

void MemoryUdpSockets::EndReceiving(int port)
{
    if (const auto handler = ports_[port].lock())
        *handler = nullptr;
}

} // namespace velmo::test
