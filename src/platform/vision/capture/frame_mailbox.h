#pragma once

#include "platform/vision/frame_source.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

#include <QVideoFrame>

namespace velmo::vision {

/// Holds the newest frame between the media library's threads and the one that reads it.
class FrameMailbox {
public:
    /// A stream that falls silent has failed: with `neverStarted` before its first frame, later with `stalled`.
    FrameMailbox(int previewEdge, CaptureError neverStarted, CaptureError stalled);

    void Put(const QVideoFrame& frame);
    void End();
    /// Ends the stream with the error that silence would have led to.
    void Fail();

    /// As `FrameSource::Next`.
    std::optional<Frame> Take(std::stop_token stop);

private:
    using Clock = std::chrono::steady_clock;
    enum class State { Running, Ended, Failed };

    void Close(State state);

    const int previewEdge_;
    const CaptureError neverStarted_;
    const CaptureError stalled_;
    std::mutex mutex_;
    std::condition_variable_any changed_;
    QVideoFrame newest_;
    Clock::time_point newestTime_;
    std::optional<Clock::time_point> firstTime_;
    State state_ = State::Running;
};

} // namespace velmo::vision
