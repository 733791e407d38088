/*
 * Gives the frames of a video file, which a media player delivers through a mailbox.
 */
#pragma once

#include "platform/vision/capture/capture_mode.h"
#include "platform/vision/capture/frame_mailbox.h"

#include <QMediaPlayer>
#include <QVideoSink>

namespace velmo::vision {

class VideoSource : public FrameSource {
public:
    static CaptureMode Mode(const Path& video);

    explicit VideoSource(const CaptureRequest& request);

    std::optional<Frame> Next(std::stop_token stop) override;

private:
    int framesAskedFor_ = 0;
    // Declared before the sink and the player, so it outlives both and their callbacks.
    FrameMailbox mailbox_;
    QVideoSink sink_;
    QMediaPlayer player_;
};

} // namespace velmo::vision
