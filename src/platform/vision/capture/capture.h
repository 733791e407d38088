#pragma once

#include "platform/vision/capture/capture_mode.h"

#include <memory>

// Everything here is called on the main thread, which must run Qt's event loop while frames are read.
namespace velmo::vision {

/// The modes of the requested camera, or a video's only one. Throws `CaptureError`.
std::vector<CaptureMode> ListModes(const CaptureRequest& request);

/// A video holds its first frame until the second is asked for, so that a reader that is slow to start misses
/// nothing. The source is destroyed on the main thread too. Throws `CaptureError`.
std::unique_ptr<FrameSource> OpenCapture(const CaptureRequest& request);

} // namespace velmo::vision
