#pragma once

#include "platform/transport/address.h"
#include "platform/transport/network.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>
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
    /// An office's counselors and clients share one address, and may all call at once, as after a restart.
    std::size_t perAddress = 64;
};

/// A newcomer's first message may still be on its way, or lie unread behind a burst of other newcomers.
constexpr Duration WaitingGrace = std::chrono::milliseconds(250);
/// How far beyond its total a crowd may grow to spare its newcomers.
constexpr std::size_t WaitingOverflow = 4;

/// Makes a place for a newcomer from `ip` among connections that have proved nothing yet. `T` has `Progress()`, 0
/// for one that has sent nothing of use yet, and `Since()`.
///
/// Turning the newcomer away would let a few silent sockets shut the door, so one that is there goes: an address
/// beyond its share loses its own; otherwise one that has made no progress, though it had the time, from the address
/// with the most, the oldest first. Only when the crowd cannot grow any further does one go that is mid-handshake or
/// has just come. So a flood of starts that go nowhere, from however many addresses, cannot push out a caller who
/// has started its handshake.
template <class T>
void MakePlace(Crowd<T>& crowd, const IpAddress& ip, const WaitingLimits& limits, Time now)
{
    Sweep(crowd);
    const IpAddress subscriber = Subscriber(ip);
    const bool overShare = CountFrom(crowd, ip) >= limits.perAddress;
    if (!overShare && crowd.size() < limits.total)
        return;
    // Sorted rather than in a map, as this runs for every newcomer while a flood lasts.
    std::vector<IpAddress> subscribers;
    subscribers.reserve(crowd.size());
    for (const auto& member : crowd)
        subscribers.push_back(Subscriber(member->Ip()));
    std::ranges::sort(subscribers);
    const bool mayGrow = crowd.size() < limits.total * WaitingOverflow;
    /// Less progress, then more from its address.
    using Weakness = std::pair<int, std::ptrdiff_t>;
    std::optional<Weakness> weakest;
    auto chosen = crowd.end();
    for (auto member = crowd.begin(); member != crowd.end(); ++member) {
        const IpAddress from = Subscriber((*member)->Ip());
        const int progress = static_cast<int>((*member)->Progress());
        const bool candidate = overShare ? from == subscriber
            : mayGrow                    ? progress == 0 && now - (*member)->Since() >= WaitingGrace
                                         : true;
        if (!candidate)
            continue;
        const auto [first, last] = std::ranges::equal_range(subscribers, from);
        // Strictly weaker, so that of equals the first, the oldest, stays chosen.
        if (const Weakness weakness{-progress, last - first}; !weakest || weakness > *weakest) {
            weakest = weakness;
            chosen = member;
        }
    }
    if (chosen != crowd.end())
        crowd.erase(chosen);
}

} // namespace velmo::transport
