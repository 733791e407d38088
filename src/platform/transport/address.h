#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace velmo::transport {

/// A place as people write it.
struct Address {
    std::string host; ///< A name, or an IPv4 or IPv6 address without brackets.
    std::uint16_t port = 0;

    bool operator==(const Address&) const = default;
    std::string ToString() const;
};

/// An IPv6 address, or an IPv4 address in its mapped form (::ffff:a.b.c.d).
using IpAddress = std::array<std::uint8_t, 16>;

std::optional<IpAddress> ParseIpAddress(const std::string& text);
std::string ToString(const IpAddress& ip);
bool IsVersion4(const IpAddress& ip);

/// What quotas count by: an IPv4 address, or the /64 network of an IPv6 address, which one subscriber holds whole.
IpAddress Subscriber(const IpAddress& ip);

/// A place as sockets know it.
struct SocketAddress {
    IpAddress ip{};
    std::uint16_t port = 0;

    auto operator<=>(const SocketAddress&) const = default;
};

} // namespace velmo::transport
