/*
 * Hands frames from the media callbacks to a reader through a single slot. A new frame replaces
 * one not yet taken, so a slow reader skips frames instead of falling behind. Conversion waits
 * until `Take`, on the reader's thread. The mutex guards the slot, its time and the state, while
 * `firstTime_` is used by `Take` alone.
 */
#include "platform/vision/capture/frame_mailbox.h"

#include "platform/vision/capture/frame_conversion.h"

#include <utility>

namespace velmo::vision {

namespace {

constexpr std::chrono::seconds LongestSilence{10};

} // namespace

FrameMailbox::FrameMailbox(int previewEdge, CaptureError neverStarted, CaptureError stalled)
    : previewEdge_(previewEdge)
    , neverStarted_(std::move(neverStarted))
    , stalled_(std::move(stalled))
{
}

void FrameMailbox::Put(const QVideoFrame& frame)
{
    if (!frame.isValid())
        return;
    const std::lock_guard lock(mutex_);
    newest_ = frame;
    newestTime_ = Clock::now();
    changed_.notify_all();
}

void FrameMailbox::End()
{
    Close(State::Ended);
}

void FrameMailbox::Fail()
{
    Close(State::Failed);
}

void FrameMailbox::Close(State state)
{
    const std::lock_guard lock(mutex_);
    // The first ending stands: an error after the end does not turn it into a failure.
    if (state_ == State::Running)
        state_ = state;
    changed_.notify_all();
}

std::optional<Frame> FrameMailbox::Take(std::stop_token stop)
{
    // One deadline for the whole call, so a run of broken frames cannot prolong it.
    const Clock::time_point deadline = Clock::now() + LongestSilence;
    do {
        std::unique_lock lock(mutex_);
        changed_.wait_until(lock, stop, deadline, [this] { return newest_.isValid() || state_ != State::Running; });
        // A frame still in the slot is handled before an end or a failure counts. An end before
        // any frame was converted is an error, not a quiet finish.
        if (stop.stop_requested() || (!newest_.isValid() && state_ == State::Ended && firstTime_))
            return std::nullopt;
        if (!newest_.isValid())
            break;
        const QVideoFrame newest = std::exchange(newest_, {});
        const Clock::time_point time = newestTime_;
        // Conversion is slow, and `Put` must not wait for it.
        lock.unlock();

        // Cameras do send a broken frame now and then.
        if (std::optional<Frame> frame = ConvertFrame(newest, previewEdge_)) {
            firstTime_ = firstTime_.value_or(time);
            frame->time = std::chrono::duration<double>(time - *firstTime_).count();
            return frame;
        }
    } while (Clock::now() < deadline);
    throw firstTime_ ? stalled_ : neverStarted_;
}

} // namespace velmo::vision
