#pragma once

#include "core/game/collaborators.h"
#include "ui/enter_room/velmo_enter_room_ui_manager.h"
#include "ui/login/velmo_login_ui_manager.h"
#include "ui/picker/velmo_item_selection_ui_manager.h"

namespace velmo {

/// The screen before the room. It shows one panel per phase, turns login failures into dialogs, and restores and
/// stores the user's avatar and background.
class VelmoPrepareEnterRoomUIManager : public PreparationScreen {
public:
    Handle<VelmoLoginUIManager> loginUI;
    Handle<VelmoItemSelectionUIManager> avatarSelectionUI;
    Handle<VelmoItemSelectionUIManager> backgroundSelectionUI;
    Handle<VelmoEnterRoomUIManager> enterRoomUI;
    Handle<SceneObject> settingPanel;
    /// Indicator i stands for the phase of that number; its object carries an `Image` too.
    std::vector<Handle<Button>> phaseIndicators;
    Handle<Button> OpenSettingButton;
    Sprite previousPhaseIndicatorSprite;
    Sprite currentPhaseIndicatorSprite;
    Sprite followingPhaseIndicatorSprite;

    Phase CurrentPhase() const { return currentPhase; }
    /// An indicator can only lead back.
    void UpdatePhase(Phase newPhase, bool byPhaseIndicatorButton) override;

private:
    void OnEnable() override { StartRoutine(RestoreChoices()); }
    void Start() override;
    void OnDebugGui(DebugGui& gui) override;

    Routine RestoreChoices();
    void UpdateIndicators();
    void GoToRoomEntry();

    void OnLoginResulted(LoginResultEnum result, const std::string& message);
    void OnAvatarTypeUpdated(int index);
    void OnAvatarTypeDecided();
    void OnBackgroundUpdated(int index);
    void OnBackgroundDecided();
    void OnClickOpenSettingsButton() const;

    Phase currentPhase = Phase::Login;
    int _pendingAvatarIndex = 0;
    int _pendingBackgroundIndex = 0;
};

} // namespace velmo
