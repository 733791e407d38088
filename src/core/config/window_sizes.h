#pragma once

#include "platform/scene/screen.h"

#include <array>

namespace velmo {

/// The sizes that the user can give the desktop window.
inline constexpr std::array<ScreenSize, 5> WindowSizes{
    {{800, 450}, {960, 540}, {1280, 720}, {1600, 900}, {1920, 1080}}};

} // namespace velmo
