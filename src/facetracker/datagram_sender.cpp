/*
 * Parses the target once and sends the datagrams to it through one socket. `target_` must stay
 * declared before `socket_`, which takes its address family, IPv4 or IPv6, from it.
 */
#include "facetracker/datagram_sender.h"

#include "platform/base/format.h"

#include <system_error>

#include <netdb.h>
#include <unistd.h>

namespace velmo::facetracker {

namespace {

addrinfo* ParseTarget(const std::string& address, int port)
{
    // The flags forbid name lookups, so a host name fails at once and never waits for DNS.
    const addrinfo hints{.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV, .ai_socktype = SOCK_DGRAM};
    addrinfo* target = nullptr;
    if (getaddrinfo(address.c_str(), std::to_string(port).c_str(), &hints, &target) != 0)
        throw std::runtime_error(Format("{}: not an IP address", address));
    return target;
}

} // namespace

DatagramSender::DatagramSender(const std::string& address, int port)
    : target_(ParseTarget(address, port), freeaddrinfo)
    , socket_(socket(target_->ai_family, SOCK_DGRAM | SOCK_CLOEXEC, 0))
{
    if (socket_ < 0)
        throw std::system_error(errno, std::generic_category(), "cannot open a socket");
}

DatagramSender::~DatagramSender()
{
    close(socket_);
}

void DatagramSender::Send(ByteView datagram) const
{
    // Does not wait when the send buffer is full, so a slow network cannot hold up the tracking.
    sendto(socket_, datagram.data(), datagram.size(), MSG_DONTWAIT, target_->ai_addr, target_->ai_addrlen);
}

} // namespace velmo::facetracker
