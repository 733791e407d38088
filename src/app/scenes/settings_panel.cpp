/*
 * Builds the settings panel in a full and a simple version, and the small desktop panel with quick
 * buttons for the camera. Controls common to both versions are added first, and the phone's
 * version ends there. The captions are constants because the same wording appears on more than one
 * control.
 */
#include "app/scenes/settings_panel.h"

#include "app/scenes/bouncing_button.h"
#include "platform/controls/modal_layer.h"
#include "ui/settings/qft_tracking_ui_manager.h"
#include "ui/settings/stored_settings.h"
#include "ui/settings/velmo_settings_ui_manager.h"

namespace velmo {

namespace {

constexpr const char* CalibrationCaption = "正面を合わせる";
constexpr const char* CameraRestartCaption = "カメラを再起動";
constexpr const char* CloseCaption = "設定を閉じる";

} // namespace

SceneObject& AddSettingsPanel(SceneObject& root, PlatformEnum platform)
{
    SceneObject& panel = root.AddChild("SettingsPanel", false);
    panel.AddComponent<ModalLayer>();
    auto& settings = panel.AddComponent<VelmoSettingsUIManager>();
    settings.simpleVersion = platform == PlatformEnum::Mobile;
    // This component goes on the root and not in the panel. The panel starts inactive, and stored
    // choices have to work without it ever being opened.
    Add<StoredSettings>(root, "StoredSettings").simpleVersion = settings.simpleVersion;
    settings.cameraDeviceDropdown = Add<Dropdown>(panel, "CameraDropdown");
    settings.cameraCalibrationButton = AddBouncingButton(panel, "CameraCalibrationButton", CalibrationCaption);
    settings.cameraRestartButton = AddBouncingButton(panel, "CameraRestartButton", CameraRestartCaption);
    settings.microphoneDropdown = Add<Dropdown>(panel, "MicrophoneDropdown");
    // With this button the simple version has its full set of fields: two drop-downs and three
    // buttons.
    settings.microphoneRestartButton = AddBouncingButton(panel, "MicrophoneRestartButton", "マイクを再起動");

    // A tap beside the sheet puts it away.
    AddButton(panel, "SettingsBackdrop", CloseCaption).onClick.Subscribe(&panel, [&panel] { panel.SetActive(false); });
    // On the phone the fields below stay unset, so code that uses them has to check simpleVersion
    // or the platform first. The backdrop above is then the panel's only control for closing it.
    if (settings.simpleVersion)
        return panel;

    // The room screen looks this button up by its name, so the name must stay the same in both
    // places.
    settings.closeButton = AddBouncingButton(panel, "CloseSettingsButton", CloseCaption);
    settings.windowSizeDropdown = Add<Dropdown>(panel, "WindowSizeDropdown");
    settings.trackingResolutionDropdown = Add<Dropdown>(panel, "ResolutionDropdown");
    settings.trackingFrameRateDropdown = Add<Dropdown>(panel, "FrameRateDropdown");
    settings.lipSyncTypeDropdown = Add<Dropdown>(panel, "LipSyncDropdown");
    return panel;
}

// These buttons repeat two actions of the settings panel within the screen itself. Each call
// creates a new set, so the preparation screen and the room screen have their own.
SceneObject& AddDesktopTrackingPanel(SceneObject& screen)
{
    auto& tracking = Add<QFTTrackingUIManager>(screen, "DesktopTrackingPanel");
    tracking.calibrationButton = AddBouncingButton(tracking.Object(), "QuickCalibrationButton", CalibrationCaption);
    tracking.restartCameraButton = AddBouncingButton(tracking.Object(), "QuickRestartButton", CameraRestartCaption);
    return tracking.Object();
}

} // namespace velmo
