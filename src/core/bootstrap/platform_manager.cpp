/*
 * Deactivates, when the component is created, the objects listed for iOS or Android; on a desktop
 * platform both lists stay untouched.
 */
#include "core/bootstrap/platform_manager.h"

#include "platform/system/app_info.h"

namespace velmo {

void PlatformManager::OnCreate()
{
    const RuntimePlatform platform = App().platform;
    if (platform != RuntimePlatform::Android && platform != RuntimePlatform::Ios)
        return;
    for (const Handle<SceneObject>& object :
         platform == RuntimePlatform::Ios ? OnIosDisableObject : OnAndroidDisableObject)
        object->SetActive(false);
}

} // namespace velmo
