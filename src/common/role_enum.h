#pragma once

#include <array>
#include <string_view>

namespace velmo {

/// `UseApiResult` is no role yet or, as a simulated role, whatever the back-end answers.
enum class RoleEnum { UseApiResult, Counselor, Client, Count };

constexpr std::string_view ToString(RoleEnum value)
{
    constexpr std::array names{"UseApiResult", "Counselor", "Client", "Count"};
    return names.at(static_cast<std::size_t>(value));
}

} // namespace velmo
