#pragma once

#include "platform/system/files.h"
#include "platform/system/picture.h"
#include "platform/vision/gray_image.h"

#include <stop_token>

namespace velmo::vision {

struct CaptureRequest {
    /// Played at its own rate in place of a camera, unless empty.
    Path video;
    /// An index of the camera list.
    int camera = 0;
    /// An index of the camera's modes. Without one, the mode nearest to the size and rate below is taken.
    std::optional<int> mode;
    int width = 640;
    int height = 360;
    float framesPerSecond = 30;
    /// The edge of each frame's preview in pixels; 0 for none.
    int previewEdge = 0;
};

struct Frame {
    GrayImage image;
    /// Seconds since the first frame.
    double time = 0;
    /// The square in the middle of the frame, in colour.
    Picture preview;
};

class CaptureError : public std::runtime_error {
public:
    enum class Cause { NoSuchCamera, NoSuchMode, CameraUnusable, CameraLost, VideoUnreadable };

    CaptureError(Cause cause, const std::string& message)
        : std::runtime_error(message)
        , cause(cause)
    {
    }

    Cause cause;
};

/// A running camera or video.
class FrameSource {
public:
    virtual ~FrameSource() = default;

    /// Waits for a frame that is newer than the last one, passing over those that came meanwhile. Gives none at a
    /// video's end and once a stop is requested. Throws `CaptureError`. For one thread, which is not the main one.
    virtual std::optional<Frame> Next(std::stop_token stop) = 0;
};

} // namespace velmo::vision
