#pragma once

#include "tracking/mobile/face_tracking_manager.h"

namespace velmo {

/// Adds the receiver of the face-mesh plug-in's messages, and the manager that it feeds, to a scene.
FaceTrackingManager& AddMeshTracking(SceneObject& scene, Transform& headTarget, TrackingDisplay& display);

} // namespace velmo
