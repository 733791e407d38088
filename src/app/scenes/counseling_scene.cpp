#include "app/scenes/counseling_scene.h"

#include "app/scenes/dialog.h"
#include "app/scenes/preparation_screen.h"
#include "app/scenes/room_connection.h"
#include "app/scenes/settings_panel.h"
#include "core/bootstrap/platform_manager.h"
#include "core/game/velmo_game_manager.h"
#include "core/web/internet_connection_checker.h"
#include "platform/controls/builders.h"

namespace velmo {

namespace {

VelmoGameManager& AddGameManager(SceneObject& root, const AppSettings& settings)
{
    auto& game = Add<VelmoGameManager>(root, "GameManager");
    game.config = settings.config;
    game.Object().AddComponent<VelmoApiManager>().host = settings.web.apiHost;
    game.Object().AddComponent<InternetConnectionChecker>().testUrl = settings.web.probePage;
    return game;
}

void BuildCommon(SceneObject& root, const AppSettings& settings)
{
    VelmoGameManager& game = AddGameManager(root, settings);
    AddRoomConnection(root, game, settings);
    Add<PlatformManager>(root, "PlatformManager");

    game.prepareEnterRoomUIManager = AddPreparationScreen(root);
    game.counselingRoom = root.AddChild("CounselingRoom", false);
    game.dialogUIManager = AddDialog(root);
}

} // namespace

void BuildDesktopScene(SceneObject& root, const AppSettings& settings)
{
    BuildCommon(root, settings);
    AddSettingsPanel(root, PlatformEnum::Desktop);
}

void BuildMobileScene(SceneObject& root, const AppSettings& settings)
{
    BuildCommon(root, settings);
    AddSettingsPanel(root, PlatformEnum::Mobile);
}

} // namespace velmo
