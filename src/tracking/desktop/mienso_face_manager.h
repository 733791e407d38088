#pragma once

#include "platform/controls/dropdown.h"
#include "tracking/avatar/avatar_face_tracker.h"
#include "tracking/desktop/capture_modes.h"
#include "tracking/desktop/mienso_ik_target.h"
#include "tracking/desktop/mienso_launcher.h"
#include "tracking/desktop/mienso_vrm_driver.h"
#include "tracking/desktop/tracker_settings.h"

namespace velmo {

/// Runs the desktop's face tracking: has the tracker list the chosen camera's modes, then starts it on that camera,
/// and remembers the choices. Its dropdowns are not drawn; they hold the state that the settings panel copies.
class MiensoFaceManager : public AvatarFaceTracker, public OnePerWorld<MiensoFaceManager> {
public:
    static constexpr const char* cameraResKey = "CameraResolution";
    static constexpr const char* cameraFpsKey = "CameraFrameRate";
    static constexpr const char* cameraDeviceKey = "SelectedCamera";

    TrackerSettings settings;
    Handle<MiensoVRMDriver> miensoVRMDriver;
    Handle<Mienso> mienso;
    Handle<MiensoIKTarget> miensoIKTarget;
    Handle<MiensoLauncher> miensoLauncher;

    Handle<Dropdown> CameraDeviceDropDown;
    Handle<Dropdown> CameraResolutionDropdown;
    /// Its options are the scene's; each begins with the frame rate and a ".".
    Handle<Dropdown> FPSSelectDropDown;
    Event<const Dropdown&> OnChangedCameraDevice;
    Event<const Dropdown&> OnChangedCameraResolution;
    Event<const Dropdown&> OnChangedCameraFPS;

    /// Whether the mouth follows the picture; otherwise it is left to the lip sync by voice.
    bool mouthFollowsPicture = true;

    void OnChangeAvatar(Handle<BlendShapeProxy> proxy, Handle<Transform> leftEye, Handle<Transform> rightEye) override;
    void SetFacePaused(bool paused) override { miensoVRMDriver->skipApply = paused; }

    /// Has the tracker list that camera's modes. The index is clamped to the cameras.
    void SelectTrackingOptions(int cameraIndex);
    /// Offers the modes of a listing and starts tracking. A text that is no listing changes nothing.
    void AddOptionsSelectTrackingOptionsDropdown(const std::string& listing);
    /// Both take effect at the next start.
    void OnClickResolutionSelectDropDown(int index);
    void OnClickFPSSelectDropDown(int index);

    /// Restarts tracking with the present choices, after looking for cameras that have come or gone.
    void StartMiensoFaceCamera();
    void OnClickReStartCameraButton() { StartMiensoFaceCamera(); }
    /// The first is for every system but macOS.
    void ExecStartMiensoFaceCameraWin();
    void ExecStartMiensoFaceCameraMac();
    void OnClickStopCameraButton();
    /// True from a start, also one that only lists, until the tracker ends or is stopped.
    bool IsTrackerRunning() const { return running_; }
    /// Whether a face has been seen just now.
    bool IsFaceTracked() const;

    /// The head's next pose becomes its rest pose.
    void ExecBodyCalibration();
    /// Makes a system that guards its cameras ask the user.
    void RequestCameraPermission() const;

    /// How fast the rest pose drifts after the head, how directly the head follows, and how far the eyes turn.
    float CalibrationSliderRate() const { return calibrationSliderRate_; }
    float SmoothSliderRate() const { return smoothSliderRate_; }
    float GazeTrackerSliderRate() const { return gazeTrackerSliderRate_; }
    void SetCalibrationSliderRate(float rate) { miensoIKTarget->driftFactor = calibrationSliderRate_ = rate; }
    void SetSmoothSliderRate(float rate) { miensoIKTarget->smooth = 1 - (smoothSliderRate_ = rate); }
    void SetGazeTrackerSliderRate(float rate) { miensoVRMDriver->gazeStrength = gazeTrackerSliderRate_ = rate; }

protected:
    void Start() override;
    void Update() override;

private:
    void InitMiensoLauncherPath();
    void FillCameras(std::vector<std::string> names);
    void RestoreStoredChoices();
    void StartTracking();
    void BeginTracking();
    void Launch(std::string extraOptions);
    bool StoreCameraAndResolution();
    bool UsesVideo() const { return !settings.videoPath.empty(); }

    void OnMiensofaceTrackingFailed();
    void OnMiensofaceTrackingDisconnected();
    void OnMiensofaceTrackingSucceed();

    /// By the position in `CameraResolutionDropdown`.
    std::vector<CaptureMode> modes_;
    /// Whether `modes_` are those of the chosen camera.
    bool listed_ = false;
    int capabilityID = 0;
    bool running_ = false;

    Mienso::Frame lastFrame_;
    std::optional<double> lastFrameArrival_;

    float calibrationSliderRate_ = 0;
    float smoothSliderRate_ = 0;
    float gazeTrackerSliderRate_ = 0;
};

} // namespace velmo
