/*
 * Builds the row of expression buttons and registers them with the `VelmoFacialUIManager` on the
 * "Expressions" object.
 */
#include "app/scenes/expression_controls.h"

#include "app/scenes/bouncing_button.h"
#include "ui/expression/velmo_facial_ui_manager.h"

namespace velmo {

void AddExpressionControls(SceneObject& screen, PlatformEnum platform)
{
    auto& facial = Add<VelmoFacialUIManager>(screen, "Expressions");
    SceneObject& panel = facial.Object().AddChild("ExpressionPanel");
    // On the phone a toggle button is added and the manager is told which panel it belongs to.
    // Elsewhere both fields stay unset.
    if (platform == PlatformEnum::Mobile) {
        facial.toggleButton = AddBouncingButton(facial.Object(), "ExpressionToggle", "表情を選ぶ");
        facial.facialPanel = panel;
    }

    // From left to right they follow their keys, Shift+1 to Shift+5, which is the manager's order reversed.
    const auto add = [&](const char* name, const char* caption, const char* icon) {
        Button& button = AddBouncingButton(panel, name, caption);
        button.Object().AddComponent<Image>().sprite = Sprite::FromIcon(icon);
        // Inserting at the front does the reversal: after the five calls the list runs angry,
        // sorrow, fun, joy, neutral. Moving a call below therefore changes the manager's order as
        // well as the screen's.
        facial.facialButtons.emplace(facial.facialButtons.begin(), button);
    };
    add("NeutralButton", "ふつうの表情", "face-neutral");
    add("JoyButton", "うれしい表情", "face-joy");
    add("FunButton", "たのしい表情", "face-fun");
    add("SorrowButton", "かなしい表情", "face-sorrow");
    add("AngryButton", "おこった表情", "face-angry");
}

} // namespace velmo
