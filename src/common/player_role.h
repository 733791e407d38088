#pragma once

#include <cstdint>
#include <string_view>

namespace velmo {

/// Whether a player's peer hosts the room. It comes over the network, so it may hold any value.
enum class PlayerRole : std::int32_t { Undefined, Host, Client };

constexpr std::string_view ToString(PlayerRole role)
{
    switch (role) {
    case PlayerRole::Host: return "Host";
    case PlayerRole::Client: return "Client";
    default: return "Undefined";
    }
}

} // namespace velmo
