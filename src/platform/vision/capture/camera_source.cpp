#include "platform/vision/capture/camera_source.h"

#include "platform/base/format.h"
#include "platform/vision/cameras/system_camera_list.h"

#include <QMediaDevices>

namespace velmo::vision {

namespace {

using enum CaptureError::Cause;

/// A frame that comes this share of an interval early is still taken: cameras keep no exact beat.
constexpr double Leeway = 0.3;

QCameraDevice FindDevice(int camera)
{
    const std::vector<CameraDevice> listed = SystemCameraList().Devices();
    if (camera < 0 || camera >= std::ssize(listed))
        throw CaptureError(NoSuchCamera, Format("there is no camera {}", camera));
    for (const QCameraDevice& device : QMediaDevices::videoInputs()) {
        if (device.id().toStdString() == listed[camera].node)
            return device;
    }
    throw CaptureError(CameraUnusable, Format("{} cannot be opened", listed[camera].node.string()));
}

std::vector<CaptureMode> ModesOf(const QCameraDevice& device)
{
    std::vector<CaptureMode> modes;
    for (const QCameraFormat& format : device.videoFormats()) {
        // A driver lists frame intervals, so the rates may come in either order.
        const auto [lowest, highest] = std::minmax({format.minFrameRate(), format.maxFrameRate()});
        modes.push_back({format.resolution().width(), format.resolution().height(), lowest, highest,
                         QVideoFrameFormat::pixelFormatToString(format.pixelFormat()).toStdString()});
    }
    if (modes.empty())
        throw CaptureError(CameraUnusable, "the camera offers no mode that can be read");
    return modes;
}

} // namespace

std::vector<CaptureMode> CameraSource::Modes(int camera)
{
    return ModesOf(FindDevice(camera));
}

CameraSource::CameraSource(const CaptureRequest& request)
    : framesPerSecond_(request.framesPerSecond)
    // NOLINTBEGIN(bugprone-throw-keyword-missing): the mailbox keeps these to throw when the camera falls silent.
    , mailbox_(request.previewEdge, {CameraUnusable, "the camera gives no picture"},
               {CameraLost, "the camera has stopped giving pictures"})
    // NOLINTEND(bugprone-throw-keyword-missing)
    , camera_(FindDevice(request.camera))
{
    const QCameraDevice device = camera_.cameraDevice();
    camera_.setCameraFormat(device.videoFormats().at(ChooseMode(ModesOf(device), request)));
    session_.setCamera(&camera_);
    session_.setVideoSink(&sink_);
    QObject::connect(&sink_, &QVideoSink::videoFrameChanged, [this](const QVideoFrame& frame) { mailbox_.Put(frame); });
    QObject::connect(&camera_, &QCamera::errorOccurred, [this] { mailbox_.Fail(); });
    camera_.start();
}

CameraSource::~CameraSource()
{
    camera_.stop();
}

std::optional<Frame> CameraSource::Next(std::stop_token stop)
{
    // Qt runs a camera at its mode's highest rate, so a lower one is reached by passing frames over.
    const double interval = 1 / framesPerSecond_;
    while (std::optional<Frame> frame = mailbox_.Take(stop)) {
        if (frame->time < nextDue_ - Leeway * interval)
            continue;
        nextDue_ = std::max(nextDue_ + interval, frame->time);
        return frame;
    }
    return std::nullopt;
}

} // namespace velmo::vision
