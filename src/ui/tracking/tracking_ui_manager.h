/*
 * Declares a component that is driven from three sides: the user's controls, callers of the
 * `TrackingDisplay` overrides, and the config flag polled from frame to frame.
 */
#pragma once

#include "platform/controls/button.h"
#include "platform/controls/slider.h"
#include "tracking/mobile/face_tracking_manager.h"
#include "ui/tracking/long_press_button.h"

namespace velmo {

/// The phone's tracking panel: calibration, mirror, camera restart and the sliders that tune the tracking.
/// A control that the scene does not set is skipped.
class TrackingUIManager : public TrackingDisplay {
public:
    Handle<Button> calibrationButton;
    Handle<LongPressButton> calibrationLongPressButton;
    Handle<Button> mirrorButton;
    Handle<Button> restartCamera;
    Handle<Button> set30fps;
    Handle<Button> set60fps;
    Handle<Button> SettingPanelButton;
    Handle<SceneObject> SettingPanel;
    // Reached from the handlers when an event comes, not while they are bound.
    Handle<FaceTrackingManager> faceTrackingManager;
    Handle<Slider> eyeOpenThresholdSlider;
    Handle<Slider> eyeCloseThresholdSlider;
    Handle<Slider> mouthOpenThresholdSlider;
    Handle<Slider> mouthCloseThresholdSkider;
    Handle<Slider> smoothSlider;
    Handle<Slider> eyeSmoothSlider;
    Handle<Slider> movementMultiplierSlider;
    Handle<Label> faceDistanceText;
    // Needed even where other controls are left out: `Start` uses it unchecked, and its active
    // state is itself the stored failure flag.
    Handle<SceneObject> _failedFaceDetection;
    // Switched together with `debugConsole`, both without a check, so the scene has to set the
    // two.
    Handle<SceneObject> debugObjects;
    Handle<SceneObject> debugConsole;

    bool DisplayDebugItemsFlag() const;

    bool FailedFaceDetection() const override { return _failedFaceDetection->IsActive(); }
    void SetFailedFaceDetection(bool failed) override { _failedFaceDetection->SetActive(failed); }
    void UpdateFaceDistance(float faceDistance) override;

    void OnClickSet30fpsButton();
    void OnClickSet60fpsButton();
    void OnClickSettingPanelButton();

private:
    void Start() override;
    void Update() override;

    void BindButtons();
    void BindSliders();
    void OnMovementMultiplierChanged(float value);
    void ShowDebugItems(bool shown);

    // The flag as `Update` last saw it; `Start` does not set it.
    bool _displayDebugItemsFlagPrev = false;
};

} // namespace velmo
