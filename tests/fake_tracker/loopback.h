#pragma once

#include "platform/base/bytes.h"

#include <arpa/inet.h>
#include <unistd.h>

namespace velmo::test {

/// Sends a real datagram to a port of this machine.
inline void SendOverLoopback(int port, ByteView datagram)
{
    const sockaddr_in to{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
    const int sender = socket(AF_INET, SOCK_DGRAM, 0);
    sendto(sender, datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
    close(sender);
}

} // namespace velmo::test
