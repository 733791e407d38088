/*
 * Decides which scene the world opens first. A developer scene is registered alone and loaded at
 * once. In every other case the bootstrap, desktop and mobile scenes are registered and the
 * bootstrap is loaded, whose manager knows the other two by name. A choice of platform reaches it
 * through the shared config.
 */
#include "app/scenes/scenes.h"

#include "app/scenes/counseling_scene.h"
#include "app/scenes/landmark_scene.h"
#include "app/scenes/prototype_scenes.h"
#include "core/bootstrap/velmo_scene_manager.h"

namespace velmo {

namespace {

constexpr const char* BootstrapScene = "Bootstrap";
constexpr const char* DesktopScene = "VelmoDesktop";
constexpr const char* MobileScene = "VelmoMobile";

using SceneBuilder = void (*)(SceneObject&, const AppSettings&);

// One row ties together the word used on the command line, the name of the scene and the function
// that builds it. A new row is enough to make a scene selectable, since both functions below read
// the table.
struct DeveloperScene {
    const char* choice;
    /// Main.qml knows these scenes by the beginning of their names.
    const char* name;
    SceneBuilder build;
};

constexpr std::array DeveloperScenes{
    DeveloperScene{"landmarks", "DeveloperLandmarks", BuildLandmarkScene},
    DeveloperScene{"multiplayer", "DeveloperMultiplayer", BuildMultiplayerScene},
    DeveloperScene{"matchmaker", "DeveloperMatchmaker", BuildMatchmakerScene},
    DeveloperScene{"voice", "DeveloperVoice", BuildVoiceScene},
};

void BuildBootstrap(SceneObject& root, const AppSettings& settings)
{
    auto& manager = root.AddComponent<VelmoSceneManager>();
    manager.desktopSceneName = DesktopScene;
    manager.mobileSceneName = MobileScene;
    manager.config = settings.config;
}

} // namespace

// The two platforms are written out because they have no row in the table. The rest follows in
// table order.
std::vector<std::string> SceneChoices()
{
    std::vector<std::string> choices{"desktop", "mobile"};
    for (const DeveloperScene& scene : DeveloperScenes)
        choices.emplace_back(scene.choice);
    return choices;
}

void StartScene(World& world, const AppSettings& settings, const std::string& choice)
{
    const auto add = [&](const char* name, SceneBuilder build) {
        // The settings are captured by value, because the world keeps this function and may call
        // it after StartScene has returned.
        world.RegisterScene(name, [settings, build](SceneObject& root) { build(root, settings); });
    };
    for (const DeveloperScene& scene : DeveloperScenes) {
        if (choice == scene.choice) {
            add(scene.name, scene.build);
            return world.LoadScene(scene.name);
        }
    }

    add(BootstrapScene, BuildBootstrap);
    add(DesktopScene, BuildDesktopScene);
    add(MobileScene, BuildMobileScene);

    // Set before the bootstrap loads. With "mobile" the phone's platform is used, and any other
    // word that reaches this line gives the desktop. Without a choice the config stays as it was.
    if (!choice.empty())
        settings.config->platformForThisRun = choice == "mobile" ? PlatformEnum::Mobile : PlatformEnum::Desktop;
    world.LoadScene(BootstrapScene);
}

} // namespace velmo
