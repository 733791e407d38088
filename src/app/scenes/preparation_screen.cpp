#include "app/scenes/preparation_screen.h"

#include "app/scenes/bouncing_button.h"
#include "ui/controls/tab_navigation.h"
#include "ui/enter_room/velmo_enter_room_ui_manager.h"

namespace velmo {

namespace {

VelmoLoginUIManager& AddLoginPanel(SceneObject& screen)
{
    auto& login = Add<VelmoLoginUIManager>(screen, "LoginPanel");
    SceneObject& panel = login.Object();
    login.emailInputField = Add<InputField>(panel, "EmailField");
    login.emailRequireInputImage = AddImage(panel, "EmailRequired", Sprite::FromIcon("alert"));
    login.passwordInputField = Add<InputField>(panel, "PasswordField");
    login.passwordRequireInputImage = AddImage(panel, "PasswordRequired", Sprite::FromIcon("alert"));
    login.loginInfoMemorizeToggle = Add<Toggle>(panel, "RememberToggle");
    login.loginButton = AddBouncingButton(panel, "LoginButton", VelmoLoginUIManager::LoginButtonStringDefault);
    login.versionLabel = AddLabel(panel, "Version");
    panel.AddComponent<TabNavigation>().selectables = {login.emailInputField, login.passwordInputField,
                                                       login.loginInfoMemorizeToggle, login.loginButton};
    return login;
}

VelmoEnterRoomUIManager& AddEnterRoomPanel(SceneObject& screen)
{
    SceneObject& panel = screen.AddChild("EnterRoomPanel", false);
    auto& entry = panel.AddComponent<VelmoEnterRoomUIManager>();
    entry.roomIdLabel = AddLabel(panel, "RoomId");
    entry.nicknameInputField = Add<InputField>(panel, "NickNameField");
    entry.nickNameRequireInputImage = AddImage(panel, "NickNameRequired", Sprite::FromIcon("alert"));
    entry.commentInputField = Add<InputField>(panel, "CommentField");
    entry.commentDisableImage = AddImage(panel, "CommentCover");
    entry.enterRoomButton =
        AddBouncingButton(panel, "EnterRoomButton", VelmoEnterRoomUIManager::EnterRoomButtonStringDefault);
    return entry;
}

} // namespace

VelmoPrepareEnterRoomUIManager& AddPreparationScreen(SceneObject& root)
{
    auto& screen = root.AddChild("PreparationScreen", false).AddComponent<VelmoPrepareEnterRoomUIManager>();
    screen.loginUI = AddLoginPanel(screen.Object());
    AddEnterRoomPanel(screen.Object());
    return screen;
}

} // namespace velmo
