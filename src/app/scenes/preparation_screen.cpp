/*
 * Builds the screen a user passes through before a room: login, choice of avatar, choice of
 * background, and entry. Each helper creates one panel with its controls and returns the manager
 * component of that panel, which AddPreparationScreen stores in the screen's own manager. The last
 * three panels start inactive, so the login is what appears first. A row of indicators, one for
 * each phase, stands beside the panels and depends on the order of the Phase values.
 */
#include "app/scenes/preparation_screen.h"

#include "app/scenes/bouncing_button.h"
#include "app/scenes/expression_controls.h"
#include "app/scenes/settings_panel.h"
#include "platform/base/format.h"
#include "ui/controls/tab_navigation.h"

namespace velmo {

namespace {

// The manager sits on the panel's own object, and all controls become children of that object. The
// two alert images belong to the email and the password field, and the manager gets a reference to
// each.
VelmoLoginUIManager& AddLoginPanel(SceneObject& screen)
{
    auto& login = Add<VelmoLoginUIManager>(screen, "LoginPanel");
    SceneObject& panel = login.Object();
    login.emailInputField = Add<InputField>(panel, "EmailField");
    login.emailRequireInputImage = AddImage(panel, "EmailRequired", Sprite::FromIcon("alert"));
    login.passwordInputField = Add<InputField>(panel, "PasswordField");
    login.passwordRequireInputImage = AddImage(panel, "PasswordRequired", Sprite::FromIcon("alert"));
    login.loginInfoMemorizeToggle = Add<Toggle>(panel, "RememberToggle");
    login.passwordNotKeptLabel = AddLabel(panel, "PasswordNotKept");
    login.loginButton = AddBouncingButton(panel, "LoginButton", VelmoLoginUIManager::LoginButtonStringDefault);
    login.versionLabel = AddLabel(panel, "Version");
    // The list gives the four controls that take input, from top to bottom. Labels and alert
    // images are left out, and a new input field has to be entered here by hand to take part.
    panel.AddComponent<TabNavigation>().selectables = {login.emailInputField, login.passwordInputField,
                                                       login.loginInfoMemorizeToggle, login.loginButton};
    return login;
}

// Turns an empty object into one thumbnail. The button sits on the cell itself, so the whole cell
// is what gets pressed, and the outline starts hidden because a new cell is not yet selected.
void BuildThumbnail(SceneObject& cell)
{
    auto& item = cell.AddComponent<VelmoThumbnailSelectionItem>();
    item.button = cell.AddComponent<Button>();
    AddLabel(cell, "Caption");
    item.mainImage = AddImage(cell, "Image");
    item.outline = cell.AddChild("Outline", false);
}

// Avatars and backgrounds share this panel. The picker, a child of the panel, owns the pages,
// arrows and dots, and the selection manager on the panel itself refers to the picker and adds the
// button that confirms the choice.
VelmoItemSelectionUIManager& AddSelectionPanel(SceneObject& screen, std::string name)
{
    SceneObject& panel = screen.AddChild(std::move(name), false);
    auto& picker = Add<VelmoThumbnailSelectionManager>(panel, "Picker");
    picker.scrollRect = picker.Object().AddComponent<ScrollView>();
    picker.thumbnailParent = picker.Object().AddChild("Pages");
    // Only the function is handed over here. No cell exists until the picker calls it, once for
    // each thumbnail it makes.
    picker.thumbnailTemplate = BuildThumbnail;
    picker.prevPageButton = AddBouncingButton(panel, "PreviousPageButton", "前のページ");
    picker.nextPageButton = AddBouncingButton(panel, "NextPageButton", "次のページ");
    picker.dotParent = panel.AddChild("Dots");
    picker.activeDotSprite = Sprite::FromIcon("dot-on");
    picker.inactiveDotSprite = Sprite::FromIcon("dot-off");

    auto& selection = panel.AddComponent<VelmoItemSelectionUIManager>();
    selection.thumbnailSelectionManager = picker;
    selection.decideButton = AddBouncingButton(panel, "DecideButton", "決定する");
    return selection;
}

void AddPhaseIndicators(VelmoPrepareEnterRoomUIManager& screen)
{
    SceneObject& row = screen.Object().AddChild("PhaseIndicators");
    for (const char* caption : {"ログイン", "アバター", "背景", "入室"}) {
        // The number of buttons already in the row serves as the phase. The third caption finds
        // two children and gets the phase with the value 2, so the captions must stand in the
        // order of the Phase values and nothing else may be added to the row.
        const auto phase = static_cast<Phase>(row.ChildCount());
        Button& indicator = AddButton(row, Format("{}Indicator", ToString(phase)), caption);
        // The phase sprites need an image to be drawn on, so one is added to the button's own
        // object.
        indicator.Object().AddComponent<Image>();
        screen.phaseIndicators.emplace_back(indicator);
    }
    screen.previousPhaseIndicatorSprite = Sprite::FromIcon("step-done");
    screen.currentPhaseIndicatorSprite = Sprite::FromIcon("step-current");
    screen.followingPhaseIndicatorSprite = Sprite::FromIcon("step-next");
}

// The cover image for the comment field is a separate object beside the field, so it can be shown
// or hidden without touching the text in it.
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

// The panels are created before the indicators and the tracking buttons, and each result goes
// straight into a field of the screen's manager. The same platform value must be used here as for
// the other screens, because it decides which controls exist.
VelmoPrepareEnterRoomUIManager& AddPreparationScreen(SceneObject& root, PlatformEnum platform)
{
    auto& screen = root.AddChild("PreparationScreen", false).AddComponent<VelmoPrepareEnterRoomUIManager>();
    screen.loginUI = AddLoginPanel(screen.Object());
    screen.avatarSelectionUI = AddSelectionPanel(screen.Object(), "AvatarPanel");
    screen.backgroundSelectionUI = AddSelectionPanel(screen.Object(), "BackgroundPanel");
    // Only the background panel gets this button, so addFileButton stays unset on the avatar
    // panel.
    screen.backgroundSelectionUI->addFileButton =
        AddBouncingButton(screen.backgroundSelectionUI->Object(), "AddFileButton", "画像を追加");
    screen.enterRoomUI = AddEnterRoomPanel(screen.Object());
    screen.OpenSettingButton = AddBouncingButton(screen.Object(), "OpenSettingButton", "設定");
    AddPhaseIndicators(screen);
    AddExpressionControls(screen.Object(), platform);
    if (platform == PlatformEnum::Desktop)
        AddDesktopTrackingPanel(screen.Object());
    return screen;
}

} // namespace velmo
