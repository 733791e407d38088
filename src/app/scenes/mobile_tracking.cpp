/*
 * Builds the phone's face tracking together with its settings panel, debug controls and log
 * console. `AddMobileTracking` makes the `TrackingUIManager` first, because the mesh tracking
 * needs it, and then gives the resulting `FaceTrackingManager` to both the avatar manager and the
 * UI. The helpers fill in the UI's fields from there, and some of them read fields set by earlier
 * steps, so the order of the calls matters.
 */
#include "app/scenes/mobile_tracking.h"

#include "app/scenes/bouncing_button.h"
#include "core/phone/velmo_request_permissions.h"
#include "platform/controls/modal_layer.h"
#include "platform/controls/press_area.h"
#include "platform/controls/toggle.h"
#include "tracking/mobile/exec_from_ml_kit_plugin.h"
#include "tracking/mobile/face_detection_controller.h"
#include "tracking/mobile/mesh_tracking.h"
#include "ui/tracking/debug_console.h"
#include "ui/tracking/tracking_ui_manager.h"

namespace velmo {

namespace {

// The range is set before the value, so that `SetValue` meets this slider's limits and not the
// default ones.
Slider& AddSlider(SceneObject& parent, std::string name, float lowest, float highest, float value)
{
    auto& slider = Add<Slider>(parent, std::move(name));
    slider.minValue = lowest;
    slider.maxValue = highest;
    slider.SetValue(value);
    return slider;
}

/// The ranges keep each closed threshold below its open one, and each smoothing short of a standstill.
void AddSliders(SceneObject& panel, TrackingUIManager& ui)
{
    // The sliders start from the manager's present values, so `ui.faceTrackingManager` must be set
    // before this runs.
    const FaceTrackingManager& manager = *ui.faceTrackingManager;
    ui.movementMultiplierSlider = AddSlider(panel, "MovementSlider", 0.2F, 1.8F, manager.MovementMultiplier);
    ui.smoothSlider = AddSlider(panel, "SmoothSlider", 0, 0.9F, manager.Smooth);
    ui.eyeSmoothSlider = AddSlider(panel, "EyeSmoothSlider", 0, 0.9F, manager.EyeSmooth);
    // The eye's open threshold goes no lower than 20 and its closed one no higher than 18; for the
    // mouth the limits are 40 and 30. Even at the extremes the two cannot meet.
    ui.eyeOpenThresholdSlider = AddSlider(panel, "EyeOpenSlider", 20, 50, manager.EyeOpenThreshold);
    ui.eyeCloseThresholdSlider = AddSlider(panel, "EyeCloseSlider", 0, 18, manager.EyeCloseThreshold);
    ui.mouthOpenThresholdSlider = AddSlider(panel, "MouthOpenSlider", 40, 200, manager.MouthOpenThreshold);
    ui.mouthCloseThresholdSkider = AddSlider(panel, "MouthCloseSlider", 0, 30, manager.MouthCloseThreshold);
}

// Returns the panel inactive. The caller stores it in `ui.SettingPanel`.
SceneObject& AddSettingPanel(TrackingUIManager& ui)
{
    SceneObject& panel = ui.Object().AddChild("TrackingSettings", false);
    panel.AddComponent<ModalLayer>();
    // The close button has no field in the manager, so its click is connected here.
    AddBouncingButton(panel, "CloseButton", "閉じる")
        .onClick.Subscribe(&ui, &TrackingUIManager::OnClickSettingPanelButton);
    ui.faceDistanceText = AddLabel(panel, "FaceDistance");
    ui.calibrationButton = AddBouncingButton(panel, "CalibrationButton", "キャリブレーション");
    ui.mirrorButton = AddBouncingButton(panel, "MirrorButton", "左右反転");
    ui.restartCamera = AddBouncingButton(panel, "RestartCameraButton", "カメラ再起動");
    ui.set30fps = AddBouncingButton(panel, "Set30fpsButton", "毎秒30コマ");
    ui.set60fps = AddBouncingButton(panel, "Set60fpsButton", "毎秒60コマ");
    AddSliders(panel, ui);
    return panel;
}

SceneObject& AddDebugObjects(SceneObject& panel, FaceTrackingManager& manager)
{
    // The phone scene finds this object by its name to give it to the phone's services, so a new
    // name must be changed there too.
    SceneObject& objects = panel.AddChild("TrackingDebugObjects", false);
    auto& showLog = Add<Toggle>(objects, "ShowLogToggle");
    // One click sets the flag in the manager and in the plugin, which keeps them equal. The plugin
    // is looked up at the click, so it need not be set while the scene is being built.
    showLog.onValueChanged.Subscribe(
        &manager, [&manager](bool on) { manager.isShowLog = manager.execFromMLKitPlugin->isShowLog = on; });
    return objects;
}

// There are two switches: activating the returned object reveals the log button, and that button
// then shows or hides the sheet. The `DebugConsole` component sits on `owner`, so it does not go
// inactive along with either.
SceneObject& AddDebugConsole(SceneObject& owner)
{
    SceneObject& object = owner.AddChild("DebugConsole", false);
    SceneObject& sheet = object.AddChild("ConsoleSheet", false);
    auto& console = owner.AddComponent<DebugConsole>();
    console.lines = AddLabel(sheet, "ConsoleLines");
    console.clearButton = AddButton(sheet, "ClearConsoleButton", "消去");
    // The sheet starts inactive, so the first click opens it and the next one closes it.
    AddButton(object, "ConsoleButton", "ログ").onClick.Subscribe(&sheet, [&sheet] {
        sheet.SetActive(!sheet.IsActive());
    });
    return object;
}

} // namespace

void AddMobileTracking(SceneObject& root, const AvatarRig& rig)
{
    Add<VelmoRequestPermissions>(root, "Permissions");

    auto& ui = Add<TrackingUIManager>(root, "TrackingPanel");
    FaceTrackingManager& manager = AddMeshTracking(root, rig.tracked.transform, ui);
    rig.manager.faceTrackingManager = manager;
    // Has to come before `AddSettingPanel`, whose sliders read their values through this field.
    ui.faceTrackingManager = manager;

    // The press area hangs on the root and not on the tracking panel, so hiding that panel leaves
    // it in place.
    ui.calibrationLongPressButton = Add<PressArea>(root, "LongPressArea").Object().AddComponent<LongPressButton>();
    ui.SettingPanelButton = AddBouncingButton(ui.Object(), "TrackingButton", "顔の動きの設定");
    ui._failedFaceDetection = AddLabel(ui.Object(), "NoFaceMarker", "顔が見つかりません").Object();
    ui.SettingPanel = AddSettingPanel(ui);
    // The debug objects live inside the settings panel, so the panel must exist by now, and
    // closing it hides them too.
    ui.debugObjects = AddDebugObjects(*ui.SettingPanel, manager);
    ui.debugConsole = AddDebugConsole(ui.Object());
    // The detector has its own object under the root, and its preview alone is in the settings
    // panel. Closing the panel hides the picture without deactivating the detector.
    Add<FaceDetectionController>(root, "FaceDetection")._previewImage = AddImage(*ui.SettingPanel, "CameraPreview");
}

} // namespace velmo
