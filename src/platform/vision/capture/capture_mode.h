#pragma once

#include "platform/vision/frame_source.h"

namespace velmo::vision {

struct CaptureMode {
    int width = 0;
    int height = 0;
    float minFramesPerSecond = 0;
    float maxFramesPerSecond = 0;
    std::string pixelFormat;
};

/// The index of the mode that serves the request. Throws `CaptureError` when there is none.
std::size_t ChooseMode(std::span<const CaptureMode> modes, const CaptureRequest& request);

} // namespace velmo::vision
