#include "app/scenes/preparation_screen.h"

#include "app/scenes/bouncing_button.h"
#include "ui/controls/tab_navigation.h"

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

} // namespace

VelmoPrepareEnterRoomUIManager& AddPreparationScreen(SceneObject& root)
{
    auto& screen = root.AddChild("PreparationScreen", false).AddComponent<VelmoPrepareEnterRoomUIManager>();
    screen.loginUI = AddLoginPanel(screen.Object());
    return screen;
}

} // namespace velmo
