/*
 * Parses an HTML colour: "#ff8000" gives red 1, green about 0.5, blue 0, with alpha left at 1.
 */
#include "platform/base/color.h"

#include <charconv>

namespace velmo {

std::optional<Color> Color::FromHtml(std::string_view text)
{
    if (text.size() != 7 || text.front() != '#')
        return std::nullopt;
    unsigned rgb = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is not a hex digit, short of `end`.
    if (std::from_chars(text.data() + 1, end, rgb, 16).ptr != end)
        return std::nullopt;
    const auto channel = [rgb](unsigned shift) { return static_cast<float>((rgb >> shift) & 0xFFU) / 255; };
    return Color{channel(16), channel(8), channel(0)};
}

} // namespace velmo
