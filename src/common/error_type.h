#pragma once

#include <array>
#include <string_view>

namespace velmo {

/// Why a web call failed. With `NoInternetConnection` nothing was sent.
enum class ErrorType { NoInternetConnection, Unknown };

constexpr std::string_view ToString(ErrorType value)
{
    constexpr std::array names{"NoInternetConnection", "Unknown"};
    return names.at(static_cast<std::size_t>(value));
}

} // namespace velmo
