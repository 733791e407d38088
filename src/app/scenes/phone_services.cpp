/*
 * Creates the phone's own objects under the root and ties one performance manager to two sets of
 * controls. Three quality buttons go among the debug objects, while a drop-down with the same
 * three grades sits in a sheet that can be opened and closed. The manager is added before the own
 * camera is wired, since the camera draws into a texture that the manager holds.
 */
#include "app/scenes/phone_services.h"

#include "app/scenes/bouncing_button.h"
#include "core/phone/velmo_restart_manager.h"
#include "platform/controls/modal_layer.h"
#include "room/performance/velmo_mobile_performance_manager.h"
#include "ui/performance/velmo_performance_option_ui_manager.h"

namespace velmo {

void AddPhoneServices(SceneObject& root, Camera& ownCamera, SceneObject& debugObjects)
{
    Add<VelmoRestartManager>(root, "RestartManager").restartCover = root.AddChild("RestartCover");

    auto& performance = Add<VelmoMobilePerformanceManager>(root, "PerformanceManager");
    ownCamera.targetTexture = performance.mobileMyselfRT;
    performance.highButton = AddBouncingButton(debugObjects, "HighQualityButton", "高画質");
    performance.middleButton = AddBouncingButton(debugObjects, "MiddleQualityButton", "標準");
    performance.lowBotton = AddBouncingButton(debugObjects, "LowQualityButton", "軽量");

    auto& ui = Add<VelmoPerformanceOptionUIManager>(root, "PerformancePanel");
    ui.openSettingButton = AddBouncingButton(ui.Object(), "PerformanceButton", "画質の設定");
    // The sheet starts inactive. Its opening button hangs on the panel outside it and so stays
    // reachable, while the closing button and the drop-down lie inside and vanish with it.
    SceneObject& sheet = ui.Object().AddChild("PerformanceSheet", false);
    sheet.AddComponent<ModalLayer>();
    ui.performanceOption = sheet;
    ui.closeSettingButton = AddBouncingButton(sheet, "ClosePerformanceButton", "閉じる");
    ui.performanceOptionsDropdown = Add<Dropdown>(sheet, "PerformanceDropdown");
    // The options run from high to light like the three buttons above, so index 0 is the high
    // quality and index 2 the light one.
    ui.performanceOptionsDropdown->SetOptions({"高画質（きれいさを優先）", "標準", "軽量（動きの軽さを優先）"});
}

} // namespace velmo
