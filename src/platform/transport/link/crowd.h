#pragma once

#include "platform/transport/address.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <memory>
#include <vector>

namespace velmo::transport {

/// Connections in their order of arrival. `T` has `IsOpen()` and `Ip()`.
template <class T>
using Crowd = std::vector<std::unique_ptr<T>>;

/// Destroys the members that have ended. Not to be called from a handler of one of them.
template <class T>
void Sweep(Crowd<T>& crowd)
{
    std::erase_if(crowd, [](const auto& member) { return !member->IsOpen(); });
}

template <class T>
std::size_t CountFrom(const Crowd<T>& crowd, const IpAddress& ip)
{
    const IpAddress subscriber = Subscriber(ip);
    return std::ranges::count_if(
        crowd, [&](const auto& member) { return member->IsOpen() && Subscriber(member->Ip()) == subscriber; });
}

/// How many places connections that have proved nothing yet may hold, in all and from one address (`Subscriber`).
struct WaitingLimits {
    std::size_t total = 256;
    std::size_t perAddress = 8;
};

/// Makes a place for a newcomer from `ip` among connections that have proved nothing yet, whose `T` has
/// `Progress()`. Turning the newcomer away would let a few silent sockets shut the door, so one that is there goes:
/// an address beyond its share loses its own; otherwise the one that has come least far goes, from the address with
/// the most, the oldest first. So a flood of starts that go nowhere cannot push out a caller who is mid-handshake.
template <class T>
void MakePlace(Crowd<T>& crowd, const IpAddress& ip, const WaitingLimits& limits)
{
    Sweep(crowd);
    const IpAddress subscriber = Subscriber(ip);
    std::map<IpAddress, std::size_t> counts;
    for (const auto& member : crowd)
        ++counts[Subscriber(member->Ip())];
    const bool overShare = counts[subscriber] >= limits.perAddress;
    if (!overShare && crowd.size() < limits.total)
        return;
    // Max element of the key picks the first, so the oldest, of equals.
    const auto weakness = [&](const auto& member) {
        const IpAddress from = Subscriber(member->Ip());
        const bool candidate = !overShare || from == subscriber;
        return std::tuple(candidate, -static_cast<int>(member->Progress()), counts[from]);
    };
    crowd.erase(std::ranges::max_element(crowd, {}, weakness));
}

} // namespace velmo::transport
