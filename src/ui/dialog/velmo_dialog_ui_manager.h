#pragma once

#include "core/game/collaborators.h"
#include "platform/controls/button.h"

namespace velmo {

/// The one modal dialog. A button runs its action, if any, and then hides the dialog. Components reach it through
/// `VelmoGameManager::ShowDialog`.
class VelmoDialogUIManager : public ModalDialog {
public:
    /// Its active flag is the dialog's visibility.
    Handle<SceneObject> baseElement;
    Handle<Label> bodyText;
    Handle<SceneObject> buttonGroup1;
    Handle<Button> okButton1;
    Handle<SceneObject> buttonGroup2;
    Handle<Button> okButton2;
    Handle<Button> cancelButton;

    void ShowDialogOk(const std::string& text, Callback<> okAction, const std::string& buttonText) override;
    void ShowDialogYesAndNo(const std::string& text, Callback<> okAction, Callback<> noAction) override;
    void HideDialog() override;
    bool IsShowing() const override { return baseElement->IsActive(); }

    void TestShowDialog1() { ShowDialogOk("This is a test message for Dialog 1", {}, "OK"); }
    void TestShowDialog2() { ShowDialogYesAndNo("This is a test message for Dialog 2", {}, {}); }
    void TestHideDialog() { HideDialog(); }

private:
    void OnCreate() override { Initialize(); }
    void Initialize();
    void Show(const std::string& text, bool yesAndNo);

    Callback<> okAction1;
    Callback<> okAction2;
    Callback<> cancelAction;
};

} // namespace velmo
