#pragma once

#include "core/game/collaborators.h"
#include "ui/login/velmo_login_ui_manager.h"

namespace velmo {

/// The screen before the room. It shows one panel per phase and turns login failures into dialogs.
class VelmoPrepareEnterRoomUIManager : public PreparationScreen {
public:
    Handle<VelmoLoginUIManager> loginUI;

    Phase CurrentPhase() const { return currentPhase; }
    void UpdatePhase(Phase newPhase, bool byPhaseIndicatorButton) override;

private:
    void Start() override;
    void OnLoginResulted(LoginResultEnum result, const std::string& message);

    Phase currentPhase = Phase::Login;
};

} // namespace velmo
