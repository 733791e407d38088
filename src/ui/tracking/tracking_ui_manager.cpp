/*
 * Connects the panel's controls to the face tracking at the start: buttons call actions, and most
 * sliders write their value straight into a field of the `FaceTrackingManager`. After that events
 * do the work, apart from `Update`, which in debug mode watches the config's flag for the detailed
 * items and shows or hides them when it changes.
 */
#include "ui/tracking/tracking_ui_manager.h"

#include "core/game/velmo_game_manager.h"
#include "tracking/mobile/face_detection_controller.h"

namespace velmo {

bool TrackingUIManager::DisplayDebugItemsFlag() const
{
    return VelmoGameManager::Instance()->Config().IsDisplayDetailedDebugItems();
}

void TrackingUIManager::UpdateFaceDistance(float faceDistance)
{
    // At most seven significant digits, without trailing zeros: 1.50 is shown as 1.5.
    faceDistanceText->text = Format("顔の距離\n{:.7g}", faceDistance);
}

void TrackingUIManager::OnClickSet30fpsButton()
{
    GetWorld().screen.targetFrameRate = 30;
}

void TrackingUIManager::OnClickSet60fpsButton()
{
    GetWorld().screen.targetFrameRate = 60;
}

void TrackingUIManager::OnClickSettingPanelButton()
{
    SettingPanel->SetActive(!SettingPanel->IsActive());
}

void TrackingUIManager::Start()
{
    BindButtons();
    BindSliders();
    if (SettingPanel)
        SettingPanel->SetActive(false);
    SetFailedFaceDetection(false);
    // Sets the first state in either mode; outside debug mode `Update` returns early and it stays.
    ShowDebugItems(DisplayDebugItemsFlag());
}

void TrackingUIManager::Update()
{
    if (!VelmoGameManager::Instance()->Config().DebugMode())
        return;
    // The exchange stores the new flag and gives back the old one, so the objects are switched on
    // a change and not in each frame.
    if (const bool flag = DisplayDebugItemsFlag(); std::exchange(_displayDebugItemsFlagPrev, flag) != flag)
        ShowDebugItems(flag);
}

void TrackingUIManager::BindButtons()
{
    // Takes a lambda or a member function; a button that the scene leaves unset gets no handler.
    const auto bind = [this](const Handle<Button>& button, auto handler) {
        if (button)
            button->onClick.Subscribe(this, handler);
    };
    const auto calibrate = [this] { faceTrackingManager->Calibration(); };
    bind(calibrationButton, calibrate);
    if (calibrationLongPressButton)
        calibrationLongPressButton->OnLongPress.Subscribe(this, calibrate);
    bind(mirrorButton, [this] { faceTrackingManager->SwitchMirror(); });
    bind(restartCamera, [] { FaceDetectionController::Instance()->Restart(); });
    bind(set30fps, &TrackingUIManager::OnClickSet30fpsButton);
    bind(set60fps, &TrackingUIManager::OnClickSet60fpsButton);
    bind(SettingPanelButton, &TrackingUIManager::OnClickSettingPanelButton);
}

void TrackingUIManager::BindSliders()
{
    // The field is fixed at binding, while the manager is looked up when the slider moves.
    const auto bind = [this](const Handle<Slider>& slider, float FaceTrackingManager::*field) {
        if (slider)
            slider->onValueChanged.Subscribe(this,
                                             [this, field](float value) { (*faceTrackingManager).*field = value; });
    };
    bind(eyeOpenThresholdSlider, &FaceTrackingManager::EyeOpenThreshold);
    bind(eyeCloseThresholdSlider, &FaceTrackingManager::EyeCloseThreshold);
    bind(mouthOpenThresholdSlider, &FaceTrackingManager::MouthOpenThreshold);
    bind(mouthCloseThresholdSkider, &FaceTrackingManager::MouthCloseThreshold);
    bind(smoothSlider, &FaceTrackingManager::Smooth);
    bind(eyeSmoothSlider, &FaceTrackingManager::EyeSmooth);
    if (movementMultiplierSlider)
        movementMultiplierSlider->onValueChanged.Subscribe(this, &TrackingUIManager::OnMovementMultiplierChanged);
}

// Sets the multiplier first, so that the calibration runs with the new one.
void TrackingUIManager::OnMovementMultiplierChanged(float value)
{
    faceTrackingManager->SetMovementMultiplier(value);
    faceTrackingManager->Calibration();
}

void TrackingUIManager::ShowDebugItems(bool shown)
{
    debugObjects->SetActive(shown);
    debugConsole->SetActive(shown);
}

} // namespace velmo
