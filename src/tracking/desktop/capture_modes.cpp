#include "tracking/desktop/capture_modes.h"

#include "core/config/window_sizes.h"
#include "platform/base/format.h"
#include "platform/system/text.h"

#include <charconv>
#include <functional>

namespace velmo {
namespace {

constexpr ScreenSize UsualCameraSize{640, 480};

/// Gives what stands before `mark` and leaves what follows it; none when there is no such mark.
std::optional<std::string_view> TakeUpTo(std::string_view& text, std::string_view mark)
{
    const std::size_t at = text.find(mark);
    if (at == std::string_view::npos)
        return std::nullopt;
    const std::string_view before = text.substr(0, at);
    text.remove_prefix(at + mark.size());
    return before;
}

/// Reads "    0: Resolution: 640x480 FPS: 30.000-30.000 Format: MJPG".
std::optional<CaptureMode> ReadMode(std::string_view line)
{
    line.remove_prefix(std::min(line.find_first_not_of(' '), line.size()));
    const auto number = TakeUpTo(line, ": Resolution: ");
    const auto size = TakeUpTo(line, " FPS: ");
    CaptureMode mode;
    if (!number || !size || !TakeUpTo(line, "Format:")
        || std::from_chars(number->data(), number->data() + number->size(), mode.number).ec != std::errc{})
        return std::nullopt;
    mode.label = std::string(*size).append(line);
    return mode;
}

bool IsSupported(const CaptureMode& mode)
{
    const auto named = [&](ScreenSize size) { return Contains(mode.label, Format("{}x{}", size.width, size.height)); };
    return named(UsualCameraSize) || std::ranges::any_of(WindowSizes, named);
}

} // namespace

std::vector<CaptureMode> ReadCaptureModes(std::string_view listing)
{
    const std::size_t start = listing.find("    0: Resolution: ");
    if (start == std::string_view::npos)
        return {};

    // Both of the tracker's streams end up in one text, so other lines may stand between the modes.
    std::vector<CaptureMode> modes;
    for (const std::string& line : NonEmptyLines(listing.substr(start))) {
        if (const auto mode = ReadMode(line))
            modes.push_back(*mode);
    }
    const auto firstOther = std::ranges::find_if_not(modes, IsSupported);
    if (firstOther != modes.end() && std::ranges::any_of(modes, IsSupported))
        modes.erase(std::remove_if(firstOther + 1, modes.end(), std::not_fn(IsSupported)), modes.end());
    return modes;
}

} // namespace velmo
