/*
 * Names the product and its version, the latter from the macro VELMO_VERSION.
 */
#pragma once

namespace velmo {

inline constexpr const char* ProductName = "Velmo";
inline constexpr const char* Version = VELMO_VERSION;

} // namespace velmo
