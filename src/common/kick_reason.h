#pragma once

#include <cstdint>
#include <string_view>

namespace velmo {

/// It comes over the network, so it may hold any value.
enum class KickReason : std::int32_t { HostDisconnected, SameUserIdDetected, Unknown };

constexpr std::string_view ToString(KickReason reason)
{
    switch (reason) {
    case KickReason::HostDisconnected: return "HostDisconnected";
    case KickReason::SameUserIdDetected: return "SameUserIdDetected";
    default: return "Unknown";
    }
}

} // namespace velmo
