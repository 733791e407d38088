#include "platform/vision/capture/capture.h"

#include "platform/vision/capture/camera_source.h"
#include "platform/vision/capture/video_source.h"

#include <QLoggingCategory>

namespace velmo::vision {

namespace {

/// Qt's default back-end crashes without a display. The choice is read when the first media object is made.
void ChooseMediaBackEnd()
{
    // The FFmpeg back-end tells of every decoder that it tries.
    QLoggingCategory::setFilterRules("default.debug=false");
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
}

} // namespace

std::vector<CaptureMode> ListModes(const CaptureRequest& request)
{
    ChooseMediaBackEnd();
    return request.video.empty() ? CameraSource::Modes(request.camera) : std::vector{VideoSource::Mode(request.video)};
}

std::unique_ptr<FrameSource> OpenCapture(const CaptureRequest& request)
{
    ChooseMediaBackEnd();
    if (request.video.empty())
        return std::make_unique<CameraSource>(request);
    return std::make_unique<VideoSource>(request);
}

} // namespace velmo::vision
