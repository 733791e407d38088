/*
 * Turns capture modes and capture errors into the lines that the application reads. A failure
 * becomes a fixed headline for its cause, followed by the error's own message in brackets.
 */
#include "facetracker/texts.h"

#include "platform/base/format.h"

namespace velmo::facetracker {

namespace {

std::string_view Headline(vision::CaptureError::Cause cause)
{
    using enum vision::CaptureError::Cause;
    // Without a default case, a compiler can point out a cause that is added but not handled here.
    switch (cause) {
    case NoSuchCamera: return "Exception: 指定カメラなし";
    case NoSuchMode: return "DShowCapture exception";
    case CameraUnusable: return "OpenCV: camera faileda to properly initialize!";
    case CameraLost: return "Failed to reinitialize";
    case VideoUnreadable: break;
    }
    return "Cannot play the video";
}

} // namespace

std::string DescribeModes(std::span<const vision::CaptureMode> modes)
{
    std::string text;
    // The number is the mode's place in the span, counted from 0, and is what -D refers to;
    // reordering the modes renumbers them.
    for (int number = 0; const vision::CaptureMode& mode : modes) {
        text += Format("    {}: Resolution: {}x{} FPS: {:.3f}-{:.3f} Format: {}\n", number++, mode.width, mode.height,
                       mode.minFramesPerSecond, mode.maxFramesPerSecond, mode.pixelFormat);
    }
    return text;
}

std::string DescribeFailure(const vision::CaptureError& error)
{
    return Format("{} ({})\n", Headline(error.cause), error.what());
}

} // namespace velmo::facetracker
