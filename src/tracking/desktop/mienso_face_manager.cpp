// The face manager's choices of camera, mode and frame rate, and what it passes on to the avatar.

#include "tracking/desktop/mienso_face_manager.h"

#include "platform/system/app_info.h"
#include "platform/system/preference_store.h"
#include "platform/vision/cameras/camera_list.h"

namespace velmo {
namespace {

/// Seconds without a frame after which the face counts as lost.
constexpr double LongestFrameGap = 0.5;

CameraList& Cameras()
{
    return World::Current().Service<CameraList>();
}

} // namespace

// The callbacks are set before the last `SelectTrackingOptions` launches a listing, so that its
// outcome finds them in place. The dropdown is filled before its handler is subscribed, which
// leaves that final call to request the first listing.
void MiensoFaceManager::Start()
{
    InitMiensoLauncherPath();
    miensoLauncher->SetFailedCallback({this, &MiensoFaceManager::OnMiensofaceTrackingFailed});
    miensoLauncher->SetDisconnectedCallback({this, &MiensoFaceManager::OnMiensofaceTrackingDisconnected});
    miensoLauncher->SetSucceedCallback({this, &MiensoFaceManager::OnMiensofaceTrackingSucceed});
    miensoLauncher->SetListingCallback({this, &MiensoFaceManager::AddOptionsSelectTrackingOptionsDropdown});

    FillCameras(Cameras().Names());
    CameraDeviceDropDown->onValueChanged.Subscribe(this, [this](int index) {
        log::Info("カメラを{0}に変更", CameraDeviceDropDown->Text());
        SelectTrackingOptions(index);
    });
    CameraResolutionDropdown->onValueChanged.Subscribe(this, &MiensoFaceManager::OnClickResolutionSelectDropDown);
    RestoreStoredChoices();
    SelectTrackingOptions(CameraDeviceDropDown->Value());

    // This only logs; the set-up above has run on these platforms too.
    if (App().platform == RuntimePlatform::Android || App().platform == RuntimePlatform::Ios)
        log::Info("PlatformがWindowsかOSXでない場合、QFTを使えません。");
}

void MiensoFaceManager::Update()
{
    const Mienso::Frame frame = mienso->GetFittingData(miensoIKTarget->faceId);
    // Each frame is an object of its own, so comparing pointers detects a new one even if its
    // contents are equal. Holding the last frame also keeps its address from being reused. A
    // missing or badly fitting frame leaves the arrival time alone, and the face then times out.
    if (frame && std::exchange(lastFrame_, frame) != frame)
        lastFrameArrival_ = GetWorld().Time();
    // The video is over, or the tracker has given up for a reason that no judged text names.
    if (running_ && !miensoLauncher->trackerAlive)
        OnClickStopCameraButton();

    // A face that is lost must not leave the avatar with its eyes shut or its mouth open.
    miensoVRMDriver->autoBlink = !IsFaceTracked();
    // Must follow the update of the arrival time above, or the first frame after a gap would take
    // effect one update late.
    miensoVRMDriver->mouthTracking = mouthFollowsPicture && IsFaceTracked();
}

bool MiensoFaceManager::IsFaceTracked() const
{
    // Before the first usable frame there is no arrival time, and the face counts as untracked. A
    // gap of exactly 0.5 seconds still counts as tracked.
    return lastFrameArrival_ && GetWorld().Time() - *lastFrameArrival_ <= LongestFrameGap;
}

void MiensoFaceManager::OnChangeAvatar(Handle<BlendShapeProxy> proxy, Handle<Transform> leftEye,
                                       Handle<Transform> rightEye)
{
    miensoVRMDriver->vrmBlendShapeProxy = std::move(proxy);
    miensoVRMDriver->leftEye = std::move(leftEye);
    miensoVRMDriver->rightEye = std::move(rightEye);
}

// Selects the stored camera by name, because positions shift when cameras come and go. If it is
// absent the first one is chosen; if several share the name, the last.
void MiensoFaceManager::FillCameras(std::vector<std::string> names)
{
    const std::string stored = Preferences().GetString(cameraDeviceKey);
    int position = 0;
    for (int index = 0; index < std::ssize(names); ++index) {
        if (names[index] == stored)
            position = index;
    }
    CameraDeviceDropDown->SetOptions(std::move(names));
    // Set quietly, since the change event would launch a listing; callers decide that themselves.
    CameraDeviceDropDown->SetValueWithoutNotify(position);
    // The known modes may belong to another camera now, so the next start has to list again.
    listed_ = false;
}

void MiensoFaceManager::SelectTrackingOptions(int cameraIndex)
{
    // A change comes back here through the dropdown's event, and is served there.
    const int before = CameraDeviceDropDown->Value();
    CameraDeviceDropDown->SetValue(cameraIndex);
    // Going from camera 0 to 2, the event makes a nested call that finds 2 already set and
    // launches; this outer call then sees 0 replaced by 2 and leaves, so there is one launch.
    // Passing the present index raises no event and falls through, which is how a listing is
    // repeated.
    if (CameraDeviceDropDown->Value() != before)
        return;

    listed_ = false;
    miensoLauncher->commandlineOptions.clear();
    // Uses the dropdown's value, not the argument: with three cameras and the last one chosen, an
    // index of 7 is clamped to 2 and camera 2 is listed.
    Launch(Format("-a {}", before));
    OnChangedCameraDevice.Raise(*CameraDeviceDropDown);
}

void MiensoFaceManager::AddOptionsSelectTrackingOptionsDropdown(const std::string& listing)
{
    std::vector<CaptureMode> modes = ReadCaptureModes(listing);
    // Leaves before anything is changed, and ensures that `modes_.front()` below has an element.
    if (modes.empty())
        return;
    // Has to be in place before the stored choices are restored: changing the resolution dropdown
    // calls the handler that looks up `modes_`.
    modes_ = std::move(modes);
    listed_ = true;

    CameraResolutionDropdown->ClearOptions();
    for (const CaptureMode& mode : modes_)
        CameraResolutionDropdown->AddOption(mode.label);
    // The first mode applies unless restoring the stored choices selects another.
    capabilityID = modes_.front().number;
    RestoreStoredChoices();
    OnChangedCameraResolution.Raise(*CameraResolutionDropdown);
    StartTracking();
}

// The stored resolution and frame rate belong to the stored camera, so they are left alone for
// another camera or a video. The present values serve as fallbacks, and a missing preference
// therefore changes nothing.
void MiensoFaceManager::RestoreStoredChoices()
{
    if (UsesVideo() || CameraDeviceDropDown->Text() != Preferences().GetString(cameraDeviceKey))
        return;
    CameraResolutionDropdown->SetValue(Preferences().GetInt(cameraResKey, CameraResolutionDropdown->Value()));
    const int frameRate = FPSSelectDropDown->Value();
    FPSSelectDropDown->SetValue(Preferences().GetInt(cameraFpsKey, frameRate));
    // Raised only on a real change. The resolution's counterpart is raised by the caller that
    // fills the modes.
    if (FPSSelectDropDown->Value() != frameRate)
        OnChangedCameraFPS.Raise(*FPSSelectDropDown);
}

void MiensoFaceManager::OnClickResolutionSelectDropDown(int index)
{
    CameraResolutionDropdown->SetValue(index);
    // The dropdown's options were added in the order of `modes_`, so its position is the index.
    // The value is read back because the dropdown may not have taken `index` as it was. Before the
    // first listing there is nothing to look up, and `capabilityID` stays.
    if (!modes_.empty())
        capabilityID = modes_.at(CameraResolutionDropdown->Value()).number;
}

void MiensoFaceManager::OnClickFPSSelectDropDown(int index)
{
    FPSSelectDropDown->SetValue(index);
}

void MiensoFaceManager::StartMiensoFaceCamera()
{
    // Refilling only on a difference matters: it clears `listed_`, which would force a new listing
    // at every restart.
    if (std::vector<std::string> names = Cameras().Names(); names != CameraDeviceDropDown->Options())
        FillCameras(std::move(names));
    // With current modes tracking starts at once. Otherwise a listing is requested, and its
    // arrival starts tracking through `AddOptionsSelectTrackingOptionsDropdown`.
    if (listed_)
        StartTracking();
    else
        SelectTrackingOptions(CameraDeviceDropDown->Value());
}

void MiensoFaceManager::ExecBodyCalibration()
{
    log::Info("ボディキャリブレーションを実行");
    miensoIKTarget->Calibrate();
}

void MiensoFaceManager::RequestCameraPermission() const
{
    // With no camera listed, the user is not asked.
    if (!Cameras().Names().empty())
        Cameras().RequestAccess();
}

} // namespace velmo
