/*
 * Loads the desktop scene when the configuration reports Desktop, and the mobile scene for every
 * other answer.
 */
#include "core/bootstrap/velmo_scene_manager.h"

#include "platform/scene/world.h"

namespace velmo {

void VelmoSceneManager::Start()
{
    const std::string& name = CurrentPlatform() == PlatformEnum::Desktop ? desktopSceneName : mobileSceneName;
    log::Info("シーン[{}をロード", name);
    GetWorld().LoadScene(name);
}

} // namespace velmo
