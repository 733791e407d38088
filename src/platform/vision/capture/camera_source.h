/*
 * Reads a live camera: Qt's callbacks fill the mailbox, and `Next` empties it at no more than
 * about the requested rate.
 */
#pragma once

#include "platform/vision/capture/capture_mode.h"
#include "platform/vision/capture/frame_mailbox.h"

#include <QCamera>
#include <QMediaCaptureSession>
#include <QVideoSink>

namespace velmo::vision {

class CameraSource : public FrameSource {
public:
    static std::vector<CaptureMode> Modes(int camera);

    explicit CameraSource(const CaptureRequest& request);
    ~CameraSource() override;

    std::optional<Frame> Next(std::stop_token stop) override;

private:
    const float framesPerSecond_;
    // Seconds since the first frame, on the scale of `Frame::time`.
    double nextDue_ = 0;
    // Declared before the camera and the sink, whose callbacks write to it, so it is destroyed
    // after them.
    FrameMailbox mailbox_;
    QCamera camera_;
    QVideoSink sink_;
    QMediaCaptureSession session_;
};

} // namespace velmo::vision
