#pragma once

#include <optional>
#include <string_view>

namespace velmo {

/// An sRGB colour with straight alpha; every channel is within 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// Reads "#rrggbb".
    static std::optional<Color> FromHtml(std::string_view text);

    friend constexpr bool operator==(Color, Color) = default;
};

} // namespace velmo
