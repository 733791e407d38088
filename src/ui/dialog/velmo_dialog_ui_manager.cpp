/*
 * Two button groups share one text and one base element. Both show methods store their actions
 * first, then Show sets the text, picks the group and reveals the dialog. The buttons are wired
 * once in Initialize, and later dialogs only replace the stored actions.
 */
#include "ui/dialog/velmo_dialog_ui_manager.h"

#include "platform/base/log.h"

namespace velmo {

void VelmoDialogUIManager::Initialize()
{
    baseElement->SetActive(false);
    const auto bind = [this](Button& button, const Callback<>& action) {
        // The lambda refers to the member itself and not to a copy, so a click runs whatever
        // action the latest call stored.
        button.onClick.Subscribe(this, [this, &action] {
            action();
            HideDialog();
        });
    };
    bind(*okButton1, okAction1);
    bind(*okButton2, okAction2);
    bind(*cancelButton, cancelAction);
}

void VelmoDialogUIManager::ShowDialogOk(const std::string& text, Callback<> okAction, const std::string& buttonText)
{
    okAction1 = std::move(okAction);
    okButton1->Caption()->text = buttonText;
    Show(text, false);
}

void VelmoDialogUIManager::ShowDialogYesAndNo(const std::string& text, Callback<> okAction, Callback<> noAction)
{
    okAction2 = std::move(okAction);
    cancelAction = std::move(noAction);
    Show(text, true);
}

void VelmoDialogUIManager::Show(const std::string& text, bool yesAndNo)
{
    bodyText->text = text;
    buttonGroup1->SetActive(!yesAndNo);
    buttonGroup2->SetActive(yesAndNo);
    baseElement->SetActive(true);
    // The harmless answer has the focus, so a stray key press never ends a call.
    (yesAndNo ? cancelButton : okButton1)->Select();
}

void VelmoDialogUIManager::HideDialog()
{
    log::Info("HideDialog");
    baseElement->SetActive(false);
}

} // namespace velmo
