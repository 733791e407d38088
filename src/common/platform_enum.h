#pragma once

#include <array>
#include <string_view>

namespace velmo {

/// `UseActual` occurs only as the simulated platform, where it means that none is simulated.
enum class PlatformEnum { UseActual, Desktop, Mobile };

constexpr std::string_view ToString(PlatformEnum value)
{
    constexpr std::array names{"UseActual", "Desktop", "Mobile"};
    return names.at(static_cast<std::size_t>(value));
}

} // namespace velmo
