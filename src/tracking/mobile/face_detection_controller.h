#pragma once

#include "platform/controls/image.h"
#include "platform/phone/java_bridge.h"
#include "platform/phone/orientation_sensor.h"
#include "platform/scene/one_per_world.h"

namespace velmo {

/// Owns the face-mesh plug-in. Starts it once the camera may be used, restarts it when the device is turned, and
/// stops it while the application is in the background.
class FaceDetectionController : public Component, public OnePerWorld<FaceDetectionController> {
public:
    Handle<Image> _previewImage;

    /// An error of the plug-in reaches the caller.
    void StartMLKitFaceMeshDetection();
    void StopMLKitFaceMeshDetection();
    void Restart();

    /// Takes 0, 90, 180 or 270 degrees for the next start, and ignores anything else.
    void OnChangedDeviceRotation(int rot);

private:
    void Start() override;
    void Update() override;
    void OnPause(bool paused) override;
    void OnDestroy() override;

    Routine StartWhenPermitted();
    void FollowOrientation(DeviceOrientation orientation);
    void ShowPreview();

    std::unique_ptr<JavaObject> _plugin;
    bool isActivePlugin = false;
    bool InitPlugin = false;
    DeviceOrientation currentOrientation = DeviceOrientation::Unknown;
    int deviceRotation = 270;
    int previewTexture_ = 0;
    bool inBackground_ = false;
};

} // namespace velmo
