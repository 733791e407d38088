#pragma once

#include "platform/controls/sprite.h"
#include "platform/scene/scene_object.h"

#include <string>

namespace velmo {

/// Room settings. Only the player limit steers anything; the rest describes a deployment.
struct RoomConfig {
    enum class ServerLocationEnum { Sakura, AWS_test, Release };

    int maxPlayerCount = 4;
    bool alwaysCreateRoomWhenRoomNotFound = false;
    bool remainRoomWhenHostDisconnected = false;
    std::string ipAddress_sakura;
    std::string ipAddress_aws;
    std::string ipAddress_release;
    Sprite icon_default;
    Sprite icon_aws;
    ObjectTemplate gameManagerTemplate;
    /// Obsolete: `IpAddress` does not follow it.
    ServerLocationEnum serverlocation = ServerLocationEnum::Sakura;

    /// The most users a room holds, the counselor included.
    int MaxPlayerCount() const { return maxPlayerCount; }
    bool AlwaysCreateRoomWhenRoomNotFound() const { return alwaysCreateRoomWhenRoomNotFound; }
    bool RemainRoomWhenHostDisconnected() const { return remainRoomWhenHostDisconnected; }
    ServerLocationEnum Serverlocation() const { return serverlocation; }
    const ObjectTemplate& GameManagerTemplate() const { return gameManagerTemplate; }
    const std::string& IpAddress() const { return ipAddress_release; }
    const Sprite& Icon() const { return icon_default; }
    static constexpr std::string_view AppName() { return "Brindlecourt"; }
};

} // namespace velmo
