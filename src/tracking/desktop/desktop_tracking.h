#pragma once

#include "tracking/desktop/mienso_face_manager.h"

namespace velmo {

/// Builds the whole of the desktop's face tracking on `object`, and has it move `headTarget`. Both must still be
/// hidden. Needs the services `UdpSockets`, `ChildProcesses` and `CameraList`.
MiensoFaceManager& AddDesktopTracking(SceneObject& object, SceneObject& headTarget, const TrackerSettings& settings);

} // namespace velmo
