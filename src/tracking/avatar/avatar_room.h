#pragma once

namespace velmo {

/// What the avatar manager needs to know of the room. A component implements it.
class AvatarRoom {
public:
    static constexpr float DefaultSpawnRadius = 0.5F;

    virtual ~AvatarRoom() = default;

    /// This application runs the room's server.
    virtual bool IsHosting() const = 0;
    /// The radius of the circle of seats, in metres.
    virtual float SpawnRadius() const = 0;
};

/// The avatar on a player object. A component implements it.
class OnlineAvatar {
public:
    virtual ~OnlineAvatar() = default;

    virtual bool BelongsToLocalPlayer() const = 0;
    virtual void ChangeOnlineAvatar(int index) = 0;
    virtual void SendNewAvatarIndex(int index) = 0;

    /// A player object has come or gone.
    virtual void JoinPlayer() = 0;
    virtual void LeftPlayer() = 0;
};

} // namespace velmo
