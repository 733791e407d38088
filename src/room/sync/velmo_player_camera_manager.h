#pragma once

#include "platform/net/network_identity.h"

namespace velmo {

/// Sits on a child of the player object, and leaves the camera below it on for the local player alone.
class VelmoPlayerCameraManager : public Component {
private:
    void OnCreate() override;
};

} // namespace velmo
