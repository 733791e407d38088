#pragma once

#include "platform/vision/face_models.h"
#include "platform/vision/frame_source.h"
#include "platform/vision/mesh/mesh_texts.h"

#include <future>
#include <mutex>
#include <thread>

namespace velmo::vision {

/// Models that are being loaded, or have been.
using PendingModels = std::shared_future<std::shared_ptr<FaceModels>>;

/// Looks at a source's frames on a thread of its own, until it is destroyed or the source ends.
class MeshWorker {
public:
    /// What became of one frame. The last result has neither a mesh nor a preview.
    struct Result {
        std::optional<MeshTexts> mesh;
        Picture preview;
        /// Why the work has ended early.
        std::string failure;
    };

    MeshWorker(std::unique_ptr<FrameSource> source, PendingModels models);

    /// The results since the last call, oldest first; only the latest few if the caller was away for long.
    std::vector<Result> Take();

private:
    void Run(const std::stop_token& stop);
    void Publish(Result result);

    std::unique_ptr<FrameSource> source_;
    PendingModels models_;
    std::mutex mutex_;
    std::vector<Result> results_;
    std::jthread thread_;
};

} // namespace velmo::vision
