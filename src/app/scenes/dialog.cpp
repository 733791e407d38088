/*
 * Builds the message dialog, with its text and two alternative button groups, and connects the
 * parts to the `VelmoDialogUIManager`.
 */
#include "app/scenes/dialog.h"

#include "platform/controls/builders.h"
#include "platform/controls/modal_layer.h"

namespace velmo {

VelmoDialogUIManager& AddDialog(SceneObject& root)
{
    // Created inactive, so everything below it stays hidden until this object is activated.
    auto& dialog = root.AddChild("DialogManager", false).AddComponent<VelmoDialogUIManager>();
    SceneObject& base = Add<ModalLayer>(dialog.Object(), "Dialog").Object();
    dialog.baseElement = base;
    dialog.bodyText = AddLabel(base, "DialogText");
    // Neither group is switched off here; choosing between them is left to the manager.
    dialog.buttonGroup1 = base.AddChild("OneButton");
    dialog.okButton1 = AddButton(*dialog.buttonGroup1, "OkButton", "OK");
    dialog.buttonGroup2 = base.AddChild("TwoButtons");
    dialog.okButton2 = AddButton(*dialog.buttonGroup2, "YesButton", "はい");
    dialog.cancelButton = AddButton(*dialog.buttonGroup2, "NoButton", "いいえ");
    return dialog;
}

} // namespace velmo
