#pragma once

#include <string>

#include <fmt/core.h>

namespace velmo {

/// Fills the `{}` or `{0}` places of a pattern. Numbers are written the same in every locale.
template <class... Args>
std::string Format(fmt::format_string<Args...> pattern, Args&&... args)
{
    return fmt::vformat(pattern, fmt::make_format_args(args...));
}

} // namespace velmo
