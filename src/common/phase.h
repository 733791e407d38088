#pragma once

#include <array>
#include <string_view>

namespace velmo {

/// The steps of a visit, in their order.
enum class Phase { Login, AvatarSelection, BackgroundSelection, EnterRoom, Counseling };

constexpr std::string_view ToString(Phase value)
{
    constexpr std::array names{"Login", "AvatarSelection", "BackgroundSelection", "EnterRoom", "Counseling"};
    return names.at(static_cast<std::size_t>(value));
}

} // namespace velmo
