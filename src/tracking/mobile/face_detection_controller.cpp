#include "tracking/mobile/face_detection_controller.h"

#include "core/phone/velmo_request_permissions.h"
#include "platform/phone/face_mesh.h"
#include "platform/phone/native_texture.h"

namespace velmo {

namespace {

constexpr int CaptureWidth = 640;
constexpr int CaptureHeight = 360;
constexpr double PermissionPollSeconds = 1;

} // namespace

void FaceDetectionController::StartMLKitFaceMeshDetection()
{
    isActivePlugin = false;
    _plugin = Java().Create(face_mesh::PluginClass);
    _plugin->Call("SetDeviceRotation", {deviceRotation});
    previewTexture_ = _plugin->Call("Start", {CaptureWidth, CaptureHeight});
    isActivePlugin = true;
    log::Info("FaceMeshDetection開始");
}

void FaceDetectionController::StopMLKitFaceMeshDetection()
{
    if (!_plugin)
        return;
    _plugin->Call("Stop");
    _plugin.reset();
    isActivePlugin = false;
    log::Info("FaceMeshDetection停止");
}

void FaceDetectionController::Restart()
{
    // The button must not open the camera ahead of the permission.
    if (!VelmoRequestPermissions::Instance()->HasCameraPermission())
        return;
    StopMLKitFaceMeshDetection();
    StartMLKitFaceMeshDetection();
}

void FaceDetectionController::OnChangedDeviceRotation(int rot)
{
    if (rot == 0 || rot == 90 || rot == 180 || rot == 270)
        deviceRotation = rot;
}

void FaceDetectionController::Start()
{
    StartRoutine(StartWhenPermitted());
}

Routine FaceDetectionController::StartWhenPermitted()
{
    while (!VelmoRequestPermissions::Instance()->HasCameraPermission()) {
        log::Info("カメラの使用許可待ち...");
        co_await Seconds(PermissionPollSeconds);
    }
    // The permission may be given in the system's settings, while the application is in the background.
    while (inBackground_)
        co_await NextFrame();
    FollowOrientation(Orientation());
    StartMLKitFaceMeshDetection();
    InitPlugin = true;
}

void FaceDetectionController::Update()
{
    if (isActivePlugin)
        _plugin->Call("Update");
    // Frames go on in the background, where a turn must not switch the camera on again.
    if (InitPlugin && !inBackground_ && Orientation() != currentOrientation) {
        currentOrientation = Orientation();
        FollowOrientation(currentOrientation);
        Restart();
    }
    ShowPreview();
}

void FaceDetectionController::FollowOrientation(DeviceOrientation orientation)
{
    switch (orientation) {
    case DeviceOrientation::Portrait: deviceRotation = 270; break;
    case DeviceOrientation::PortraitUpsideDown: deviceRotation = 90; break;
    case DeviceOrientation::LandscapeLeft: deviceRotation = 0; break;
    case DeviceOrientation::LandscapeRight: deviceRotation = 180; break;
    default: break;
    }
}

void FaceDetectionController::ShowPreview()
{
    _previewImage->sprite = NativeTexture::Content(previewTexture_);
    if (deviceRotation == 0 || deviceRotation == 180)
        _previewImage->GetTransform().SetLocalEulerAngles({0, 0, deviceRotation == 0 ? 180.0F : 0.0F});
}

void FaceDetectionController::OnPause(bool paused)
{
    inBackground_ = paused;
    if (!InitPlugin)
        return;
    if (paused) {
        log::Info("アプリがバックグラウンドに行った");
        StopMLKitFaceMeshDetection();
    } else {
        log::Info("アプリがバックグラウンドから戻った");
        StartMLKitFaceMeshDetection();
    }
}

void FaceDetectionController::OnDestroy()
{
    StopMLKitFaceMeshDetection();
}

} // namespace velmo
