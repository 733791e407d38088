/*
 * Tracks faces on a background thread and queues what it finds for `Take`. The mutex guards only
 * the queue, so a caller never waits while a frame is being tracked.
 */
#include "platform/vision/mesh/mesh_worker.h"

#include "platform/vision/face_tracker.h"

#include <utility>

namespace velmo::vision {

namespace {

constexpr std::size_t MaxResults = 4;
constexpr std::chrono::milliseconds StopCheckInterval{5};

} // namespace

// `thread_` is the last member, so it starts when the others exist and is stopped and joined
// before they are destroyed.
MeshWorker::MeshWorker(std::unique_ptr<FrameSource> source, PendingModels models)
    : source_(std::move(source))
    , models_(std::move(models))
    , thread_([this](const std::stop_token& stop) {
        try {
            Run(stop);
            Publish({});
        } catch (const std::exception& error) {
            // An exception that left the thread's function would end the whole program, so it
            // becomes a result.
            Publish({.failure = error.what()});
        }
    })
{
}

std::vector<MeshWorker::Result> MeshWorker::Take()
{
    const std::lock_guard lock(mutex_);
    return std::exchange(results_, {});
}

void MeshWorker::Run(const std::stop_token& stop)
{
    // The main thread joins this one, and must not be kept waiting for the models.
    while (models_.wait_for(StopCheckInterval) != std::future_status::ready) {
        if (stop.stop_requested())
            return;
    }
    FaceTracker tracker(*models_.get());
    while (std::optional<Frame> frame = source_->Next(stop)) {
        const std::optional<Face> face = tracker.Track(frame->image, frame->time);
        Publish({face ? std::optional(DescribeAsMesh(*face)) : std::nullopt, std::move(frame->preview)});
    }
}

void MeshWorker::Publish(Result result)
{
    const std::lock_guard lock(mutex_);
    // A fifth waiting result pushes out the oldest.
    if (results_.size() == MaxResults)
        results_.erase(results_.begin());
    results_.push_back(std::move(result));
}

} // namespace velmo::vision
