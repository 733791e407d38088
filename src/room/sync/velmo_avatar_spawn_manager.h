#pragma once

#include "platform/render/camera.h"
#include "tracking/avatar/avatar_manager.h"

namespace velmo {

class OnlineAvatarManager;

/// Brings the local player into the room and seats everybody on a circle. Each peer does so for itself.
class VelmoAvatarSpawnManager : public Component, public AvatarRoom, public OnePerWorld<VelmoAvatarSpawnManager> {
public:
    /// Holds the player objects and nothing else, the local one first.
    Handle<Transform> playerSpawnParent;
    Handle<AvatarManager> avatarManager;
    /// The local player's, once it has been spawned.
    Handle<OnlineAvatarManager> onlineAvatarManager;
    /// The seats face the centre, or else all the same way.
    bool lookCenter = true;
    /// Optional: the camera outside the room.
    Handle<Camera> initialCamera;

    bool IsHosting() const override;
    float SpawnRadius() const override { return DefaultSpawnRadius; }

    void OnJoinedRoom();
    /// Seats the players once their number has settled, about a second later. Runs may overlap.
    void RearrangePlayers();
    /// Switches from the initial camera to the first one on or below this object.
    void SwitchToCameraOf(const SceneObject& object) const;

private:
    void Start() override;
    void OnLeftRoom() const;

    void SpawnPlayer();
    Routine Rearrange();
    Routine WaitForObjectToBeCreated(double seconds);
    bool HaveAllPlayersAppeared() const;
    void SeatPlayers() const;
};

} // namespace velmo
