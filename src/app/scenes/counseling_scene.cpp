/*
 * Assembles the desktop and the phone scene for visits. `BuildCommon` makes what they share, in an
 * order in which later steps use earlier results: the room connection needs the game manager, the
 * seating needs the avatar manager, and the room screen needs the settings panel. It returns the
 * avatar rig, to which the public functions attach their own tracker. The phone scene then adds
 * its services.
 */
#include "app/scenes/counseling_scene.h"

#include "app/scenes/dialog.h"
#include "app/scenes/mobile_tracking.h"
#include "app/scenes/phone_services.h"
#include "app/scenes/preparation_screen.h"
#include "app/scenes/room_connection.h"
#include "app/scenes/room_screen.h"
#include "app/scenes/room_stage.h"
#include "app/scenes/settings_panel.h"
#include "core/bootstrap/platform_manager.h"
#include "core/game/velmo_game_manager.h"
#include "core/web/internet_connection_checker.h"
#include "platform/controls/builders.h"
#include "room/sync/velmo_background_manager.h"
#include "tracking/avatar/avatar_rig.h"
#include "tracking/desktop/desktop_tracking.h"

namespace velmo {

namespace {

// The API manager and the connection checker sit on the game manager's own object and take their
// addresses from the settings.
VelmoGameManager& AddGameManager(SceneObject& root, const AppSettings& settings)
{
    auto& game = Add<VelmoGameManager>(root, "GameManager");
    game.config = settings.config;
    game.Object().AddComponent<VelmoApiManager>().host = settings.web.apiHost;
    game.Object().AddComponent<InternetConnectionChecker>().testUrl = settings.web.probePage;
    return game;
}

// The manager, its file manager and the image share one object. The image starts with the
// configured default, so there is a background before a choice is made.
void AddBackground(SceneObject& root, const BackgroundConfig& config)
{
    auto& backgrounds = Add<VelmoBackgroundManager>(root, "Background");
    backgrounds.Object().AddComponent<VelmoLocalFileManager>();
    backgrounds.backgroundImage = backgrounds.Object().AddComponent<Image>();
    backgrounds.backgroundImage->sprite = config.defaultBackground();
}

/// Gives the rig, to which the scene adds its tracker.
AvatarRig BuildCommon(SceneObject& root, const AppSettings& settings, PlatformEnum platform)
{
    VelmoGameManager& game = AddGameManager(root, settings);
    AddRoomConnection(root, game, settings);
    Add<PlatformManager>(root, "PlatformManager");
    AddBackground(root, settings.config->backgroundConfig);
    const bool desktop = platform == PlatformEnum::Desktop;
    const AvatarRig rig = AddAvatarRig(root, settings.config->avatarConfig, desktop ? 0.4F : 0.7F,
                                       desktop ? HeadReach::Free : HeadReach::Boxed);
    AddSeating(root, rig.manager);

    VelmoPrepareEnterRoomUIManager& preparation = AddPreparationScreen(root, platform);
    // The one settings panel serves both screens: it is stored with the preparation screen and
    // passed on to the room screen, so it must be set before the room screen is built.
    preparation.settingPanel = AddSettingsPanel(root, platform);
    game.prepareEnterRoomUIManager = preparation;
    game.counselingRoom = AddRoomScreen(root, *preparation.settingPanel, platform);
    game.dialogUIManager = AddDialog(root);
    return rig;
}

} // namespace

void BuildDesktopScene(SceneObject& root, const AppSettings& settings)
{
    const AvatarRig rig = BuildCommon(root, settings, PlatformEnum::Desktop);
    rig.manager.miensoFaceManager = AddDesktopTracking(root.AddChild("DesktopTracking"), rig.tracked, settings.tracker);
}

void BuildMobileScene(SceneObject& root, const AppSettings& settings)
{
    const AvatarRig rig = BuildCommon(root, settings, PlatformEnum::Mobile);
    AddMobileTracking(root, rig);
    // Must follow `AddMobileTracking`, which creates the object looked up here; the name has to
    // match the one given there.
    AddPhoneServices(root, rig.ownCamera, *root.Find("TrackingDebugObjects"));
}

} // namespace velmo
