/*
 * Creates the receiver and the manager of face-mesh tracking in one scene and links them in both
 * directions.
 */
#include "tracking/mobile/mesh_tracking.h"

#include "platform/controls/builders.h"
#include "tracking/mobile/exec_from_ml_kit_plugin.h"

namespace velmo {

FaceTrackingManager& AddMeshTracking(SceneObject& scene, Transform& headTarget, TrackingDisplay& display)
{
    auto& receiver = Add<ExecFromMLKitPlugin>(scene, face_mesh::ReceiverName);
    auto& manager = Add<FaceTrackingManager>(scene, "FaceTrackingManager");
    receiver.faceTrackingManager = manager;
    manager.execFromMLKitPlugin = receiver;
    manager.headIKTarget = headTarget;
    // Both get the same display, so what either of them reports appears in one place.
    receiver.trackingUIManager = manager.trackingUIManager = display;
    return manager;
}

} // namespace velmo
