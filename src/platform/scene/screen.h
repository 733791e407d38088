#pragma once

#include <optional>

namespace velmo {

struct ScreenSize {
    int width = 1280;
    int height = 720;

    friend bool operator==(ScreenSize, ScreenSize) = default;
};

enum class SleepTimeout { SystemSetting, Never };

/// What the application knows of its window and asks of it. The window follows after each frame.
struct Screen {
    /// Written by the window, in screen units (pixels before any display scaling).
    ScreenSize size;
    /// The window takes this size and clears the request.
    std::optional<ScreenSize> requestedSize;
    int targetFrameRate = 60;
    SleepTimeout sleepTimeout = SleepTimeout::SystemSetting;
};

} // namespace velmo
