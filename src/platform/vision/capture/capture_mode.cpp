/*
 * Picks the mode that the request names by index, or else the one closest in size and then in
 * rate.
 */
#include "platform/vision/capture/capture_mode.h"

#include "platform/base/format.h"

namespace velmo::vision {

std::size_t ChooseMode(std::span<const CaptureMode> modes, const CaptureRequest& request)
{
    const int named = request.mode.value_or(0);
    // Without a named mode the 0 fails only on an empty list, so `min_element` has something to
    // find.
    if (named < 0 || named >= std::ssize(modes))
        throw CaptureError(CaptureError::Cause::NoSuchMode, Format("the camera has no mode {}", named));
    if (request.mode)
        return named;

    // Size outweighs rate: asked for 640x480 at 30, a 640x480 mode at 15 gives (0, 15) and beats
    // 1280x720 at 30 with (880, 0).
    const auto shortfall = [&](const CaptureMode& mode) {
        return std::pair(std::abs(mode.width - request.width) + std::abs(mode.height - request.height),
                         std::max(0.0F, request.framesPerSecond - mode.maxFramesPerSecond));
    };
    return std::ranges::min_element(modes, {}, shortfall) - modes.begin();
}

} // namespace velmo::vision
