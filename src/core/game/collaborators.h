#pragma once

#include "common/phase.h"
#include "platform/base/callback.h"
#include "platform/scene/component.h"

#include <string>

// What the game manager needs of the layers above it.

namespace velmo {

class PreparationScreen : public Component {
public:
    virtual void UpdatePhase(Phase newPhase, bool byPhaseIndicatorButton) = 0;
};

class ModalDialog : public Component {
public:
    virtual void ShowDialogOk(const std::string& text, Callback<> okAction, const std::string& buttonText) = 0;
    virtual void ShowDialogYesAndNo(const std::string& text, Callback<> okAction, Callback<> cancelAction) = 0;
    virtual void HideDialog() = 0;
    virtual bool IsShowing() const = 0;
};

class RoomController : public Component {
public:
    /// `VelmoGameManager::OnLeftCounSelingRoom` follows once the connection has ended.
    virtual void LeaveRoom() = 0;
    virtual const std::string& MyNickName() const = 0;
};

} // namespace velmo
