#include "app/scenes/scenes.h"

#include "app/scenes/counseling_scene.h"
#include "core/bootstrap/velmo_scene_manager.h"

namespace velmo {

namespace {

constexpr const char* BootstrapScene = "Bootstrap";
constexpr const char* DesktopScene = "VelmoDesktop";
constexpr const char* MobileScene = "VelmoMobile";

void BuildBootstrap(SceneObject& root, const AppSettings& settings)
{
    auto& manager = root.AddComponent<VelmoSceneManager>();
    manager.desktopSceneName = DesktopScene;
    manager.mobileSceneName = MobileScene;
    manager.config = settings.config;
}

} // namespace

std::vector<std::string> SceneChoices()
{
    return {"desktop", "mobile"};
}

void StartScene(World& world, const AppSettings& settings, const std::string& choice)
{
    const auto add = [&](const char* name, void (*build)(SceneObject&, const AppSettings&)) {
        world.RegisterScene(name, [settings, build](SceneObject& root) { build(root, settings); });
    };
    add(BootstrapScene, BuildBootstrap);
    add(DesktopScene, BuildDesktopScene);
    add(MobileScene, BuildMobileScene);

    if (!choice.empty())
        settings.config->platformForThisRun = choice == "mobile" ? PlatformEnum::Mobile : PlatformEnum::Desktop;
    world.LoadScene(BootstrapScene);
}

} // namespace velmo
