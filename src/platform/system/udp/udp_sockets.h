#pragma once

#include "platform/base/bytes.h"

#include <functional>
#include <memory>
#include <string>

namespace velmo {

inline constexpr int HighestPort = 65535;

/// A bound UDP socket. Destroying it waits for the end of its receive thread and frees the port.
class UdpReceiver {
public:
    /// Runs on the receive thread; the bytes are valid only during the call.
    using Handler = std::function<void(ByteView datagram)>;

    virtual ~UdpReceiver() = default;

    /// Starts the receive thread, unless it runs already. Receive errors are swallowed; an error that escapes from the
    /// handler is logged and ends the thread, which this starts again.
    virtual void StartReceiving(Handler handler) = 0;
    /// Whether the receive thread runs.
    virtual bool IsReceiving() const = 0;
};

/// The machine's IPv4 UDP ports, for datagrams from other local programs.
class UdpSockets {
public:
    virtual ~UdpSockets() = default;

    /// Null when the port cannot be had. Throws `std::invalid_argument` unless `address` is an IPv4 address.
    virtual std::unique_ptr<UdpReceiver> Bind(const std::string& address, int port) = 0;

    /// Whether any program listens on that port.
    virtual bool IsPortTaken(int port) = 0;
};

std::shared_ptr<UdpSockets> MakeSystemUdpSockets();

/// Whether the text is an IPv4 address in dotted form.
bool IsIpv4Address(const std::string& text);

} // namespace velmo
