#pragma once

#include "platform/phone/java_bridge.h"
#include "platform/vision/frame_source.h"

namespace velmo::vision {

struct FaceMeshSettings {
    Path modelFolder;
    /// Played once from each start in place of the first camera, unless empty.
    Path video;
    /// `OpenCapture`, or a test's own source.
    std::function<std::unique_ptr<FrameSource>(const CaptureRequest&)> open;
};

/// Makes the face-mesh plug-in's class known to the bridge. Its objects share one set of models, loaded at the
/// first start, so only one of them may run at a time.
///
/// `Start` does not fail for want of a camera, a video or a model: it logs a warning and reports that there is no
/// face. Messages are sent from within `Update`.
void RegisterFaceMeshPlugin(JavaBridge& bridge, FaceMeshSettings settings);

} // namespace velmo::vision
