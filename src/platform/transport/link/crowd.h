#pragma once

#include "platform/transport/address.h"

#include <algorithm>
#include <map>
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

/// Makes a place among connections that have proved nothing yet. Turning the newcomer away would let a few silent
/// sockets shut the door, so it is the oldest connection of the most demanding subscriber that goes.
template <class T>
void MakePlace(Crowd<T>& crowd, std::size_t limit)
{
    Sweep(crowd);
    if (crowd.size() < limit)
        return;
    std::map<IpAddress, std::size_t> counts;
    for (const auto& member : crowd)
        ++counts[Subscriber(member->Ip())];
    crowd.erase(
        std::ranges::max_element(crowd, {}, [&](const auto& member) { return counts[Subscriber(member->Ip())]; }));
}

} // namespace velmo::transport
