/*
 * On creation, switches to the camera below this object for the local player and turns off a
 * remote player's.
 */
#include "room/sync/velmo_player_camera_manager.h"

#include "room/sync/velmo_avatar_spawn_manager.h"

namespace velmo {

void VelmoPlayerCameraManager::OnCreate()
{
    if (Object().Parent()->GetComponent<NetworkIdentity>()->IsLocalPlayer())
        VelmoAvatarSpawnManager::Instance()->SwitchToCameraOf(Object());
    else
        Object().GetComponentInChildren<Camera>()->Object().SetActive(false);
}

} // namespace velmo
