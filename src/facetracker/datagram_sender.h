#pragma once

#include "platform/base/bytes.h"

#include <memory>
#include <string>

struct addrinfo;

namespace velmo::facetracker {

class DatagramSender {
public:
    /// Takes a numeric address. Throws `std::runtime_error`.
    DatagramSender(const std::string& address, int port);
    ~DatagramSender();

    /// A datagram that cannot be sent is dropped: the next one replaces it anyway.
    void Send(ByteView datagram) const;

private:
    std::unique_ptr<addrinfo, void (*)(addrinfo*)> target_;
    int socket_;
};

} // namespace velmo::facetracker
