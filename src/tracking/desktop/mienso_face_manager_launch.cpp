// How the face manager starts and stops the tracker.

#include "tracking/desktop/mienso_face_manager.h"

#include "platform/system/app_info.h"
#include "platform/system/preference_store.h"
#include "platform/system/process/command_line.h"

namespace velmo {
namespace {

std::string_view MacSizeOptions(int resolutionIndex)
{
    constexpr std::array sizes{" -W 640 -H 360", " -W 1280 -H 720", " -W 1920 -H 1080"};
    return resolutionIndex < std::ssize(sizes) ? sizes[resolutionIndex] : "";
}

} // namespace

void MiensoFaceManager::InitMiensoLauncherPath()
{
    miensoLauncher->exePath = settings.exePath;
    miensoLauncher->modelPath = settings.modelPath;
    miensoLauncher->videoPath = settings.videoPath;
}

void MiensoFaceManager::StartTracking()
{
    if (App().platform == RuntimePlatform::MacOS)
        ExecStartMiensoFaceCameraMac();
    else
        ExecStartMiensoFaceCameraWin();
}

void MiensoFaceManager::ExecStartMiensoFaceCameraWin()
{
    BeginTracking();
    const std::string frameRate = FPSSelectDropDown->Text();
    log::Info("MiensofaceカメラスタートWin");
    Launch(Format("--model 4 -D {} -F {}", capabilityID, frameRate.substr(0, frameRate.find('.'))));
    if (StoreCameraAndResolution())
        Preferences().SetInt(cameraFpsKey, FPSSelectDropDown->Value());
}

void MiensoFaceManager::ExecStartMiensoFaceCameraMac()
{
    BeginTracking();
    const std::string common =
        Format(" -p {}{} --camera-name ", mienso->listenPort, MacSizeOptions(CameraResolutionDropdown->Value()));
    log::Info("{}\"{}\"MiensofaceカメラスタートMac", common, CameraDeviceDropDown->Value());
    miensoVRMDriver->gazeStrength = 1;
    Launch(" --model 4" + common + QuoteArgument(CameraDeviceDropDown->Text()));
    StoreCameraAndResolution();
}

void MiensoFaceManager::BeginTracking()
{
    log::Info("MiensoFaceによるカメラの使用を開始");
    miensoIKTarget->SetEnabled(true);
    miensoIKTarget->CalibrateUnannounced();
    miensoVRMDriver->gazeTracking = true;
}

void MiensoFaceManager::Launch(std::string extraOptions)
{
    miensoLauncher->extraOptions = std::move(extraOptions);
    miensoLauncher->cameraIndex = UsesVideo() ? -1 : CameraDeviceDropDown->Value();
    running_ = true;
    try {
        miensoLauncher->StartTracker();
    } catch (const std::exception& error) {
        log::Error("QFT : トラッカーを起動できません。{}", error.what());
    }
}

bool MiensoFaceManager::StoreCameraAndResolution()
{
    // Trying a video must not cost the user what was chosen for the camera.
    if (UsesVideo() || CameraDeviceDropDown->Options().empty())
        return false;
    Preferences().SetString(cameraDeviceKey, CameraDeviceDropDown->Text());
    Preferences().SetInt(cameraResKey, CameraResolutionDropdown->Value());
    return true;
}

void MiensoFaceManager::OnClickStopCameraButton()
{
    running_ = false;
    miensoLauncher->StopTracker();
    // Set locally, since the rig above the target, which faces the viewer at 180 degrees, follows the target's turn.
    miensoIKTarget->GetTransform().localRotation = {};
    miensoIKTarget->GetTransform().localPosition = {};
    miensoIKTarget->SetEnabled(false);
    miensoVRMDriver->gazeTracking = false;
    // Nothing else turns the eyes, so they would keep their last glance for good.
    for (Transform* eye : {miensoVRMDriver->leftEye.Get(), miensoVRMDriver->rightEye.Get()}) {
        if (eye)
            eye->localRotation = {};
    }
}

void MiensoFaceManager::OnMiensofaceTrackingFailed()
{
    log::Warning("MiensoFaceTrackingFailed Stop the camera and update display status");
    OnClickStopCameraButton();
}

void MiensoFaceManager::OnMiensofaceTrackingDisconnected()
{
    log::Error("MiensoFaceTrackingDisconnected [No device connected] Stop the camera and update display status");
    OnClickStopCameraButton();
}

void MiensoFaceManager::OnMiensofaceTrackingSucceed()
{
    log::Info("MiensoFaceTrackingSuccesd Update display status");
}

} // namespace velmo
