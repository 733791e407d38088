#include "platform/transport/address.h"

#include "platform/base/format.h"

#include <algorithm>

#include <arpa/inet.h>

namespace velmo::transport {

namespace {

constexpr IpAddress MappedPrefix{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};
constexpr std::size_t MappedPrefixSize = 12;
constexpr std::size_t SubscriberPrefixSize = 8;

} // namespace

std::string Address::ToString() const
{
    return host.find(':') == std::string::npos ? Format("{}:{}", host, port) : Format("[{}]:{}", host, port);
}

std::optional<IpAddress> ParseIpAddress(const std::string& text)
{
    IpAddress ip = MappedPrefix;
    if (inet_pton(AF_INET, text.c_str(), &ip[MappedPrefixSize]) == 1 || inet_pton(AF_INET6, text.c_str(), &ip) == 1)
        return ip;
    return std::nullopt;
}

std::string ToString(const IpAddress& ip)
{
    std::array<char, INET6_ADDRSTRLEN> text{};
    if (IsVersion4(ip))
        return inet_ntop(AF_INET, &ip[MappedPrefixSize], text.data(), text.size());
    return inet_ntop(AF_INET6, &ip, text.data(), text.size());
}

bool IsVersion4(const IpAddress& ip)
{
    return std::equal(ip.begin(), ip.begin() + MappedPrefixSize, MappedPrefix.begin());
}

IpAddress Subscriber(const IpAddress& ip)
{
    IpAddress subscriber = ip;
    if (!IsVersion4(ip))
        std::fill(subscriber.begin() + SubscriberPrefixSize, subscriber.end(), 0);
    return subscriber;
}

} // namespace velmo::transport
