#pragma once

#include "platform/scene/one_per_world.h"

namespace velmo {

/// Asks for the camera and then for the microphone, each again and again until it is granted.
class VelmoRequestPermissions : public Component, public OnePerWorld<VelmoRequestPermissions> {
public:
    /// Both ask the system anew.
    bool HasCameraPermission() const;
    bool HasMicPermission() const;

    void RequestPermission(std::string permission);

private:
    void Start() override;
};

} // namespace velmo
