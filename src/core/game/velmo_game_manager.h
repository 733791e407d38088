#pragma once

#include "common/login_result_enum.h"
#include "core/config/velmo_config.h"
#include "core/game/collaborators.h"
#include "core/web/velmo_api_manager.h"
#include "platform/scene/one_per_world.h"

namespace velmo {

/// The application's root: it owns the login state, switches between the two screens and offers the modal dialog.
/// The first one created is the instance; a later one destroys its own object.
class VelmoGameManager : public Component, public OnePerWorld<VelmoGameManager> {
public:
    using LoginCallback = Callback<LoginResultEnum, const std::string&>;

    std::shared_ptr<VelmoConfig> config;
    Handle<PreparationScreen> prepareEnterRoomUIManager;
    Handle<SceneObject> counselingRoom;
    Handle<ModalDialog> dialogUIManager;

    /// The user already knows why the visit ends, so no logout dialog follows. Cleared on entering a room.
    bool DisconnectedWithReason = false;

    VelmoConfig& Config() const { return *config; }
    Handle<VelmoApiManager> ApiManager() const { return Object().GetComponent<VelmoApiManager>(); }
    /// The layers above name their own class: `RoomManager<VelmoRoomManager>()`.
    template <std::derived_from<RoomController> T = RoomController>
    Handle<T> RoomManager() const
    {
        return Object().GetComponent<T>();
    }

    /// These three keep their values after a room was left, until the next login.
    RoleEnum CurrentRole() const { return currentRole_; }
    const std::string& RoomId() const { return roomId_; }
    const std::string& UserId() const { return userId_; }
    bool LoggedIn() const { return loggedIn_; }

    /// Calls back exactly once, with the text that `LoginVerdict` describes.
    void TryLogin(const std::string& id, const std::string& pwd, LoginCallback callback);

    /// Both take effect a moment later, so a dialog's own action can ask for the next dialog. A later dialog
    /// replaces the one shown and cancels a hide that is still pending.
    void ShowDialog(std::string message, bool yesAndNo = false, Callback<> acceptCallback = {},
                    Callback<> cancelCallback = {}, std::string okButtonText = "OK");
    void HideDialog();
    /// Also while one is about to be shown.
    bool IsDialogShown() const { return pendingShow_.IsRunning() || dialogUIManager->IsShowing(); }

    void GotoCounSelingRoom();
    /// Leaves on the user's request.
    void LeaveCounSelingRoom();
    /// Returns to the login after any disconnect from the room.
    void OnLeftCounSelingRoom();

    /// Debug mode only. An empty value restores the room id from before the first override.
    void SetRoomIdAsDebug(const std::string& value);

    void ClaimInstance() override;

private:
    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnDebugGui(DebugGui& gui) override;

    void ReturnToLogin();
    void AcceptLogin(const LoginResponse& response);

    RoleEnum currentRole_ = RoleEnum::UseApiResult;
    std::string roomId_;
    std::string userId_;
    bool loggedIn_ = false;
    RoutineHandle pendingHide_;
    RoutineHandle pendingShow_;
    float _detailedDebugItemsTimer = 0;
    std::string _savedRoomId;
};

} // namespace velmo
