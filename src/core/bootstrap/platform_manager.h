#pragma once

#include "platform/scene/scene_object.h"

namespace velmo {

/// Switches off, once, the objects that have no use on the phone the application runs on.
class PlatformManager : public Component {
public:
    std::vector<Handle<SceneObject>> OnIosDisableObject;
    std::vector<Handle<SceneObject>> OnAndroidDisableObject;

private:
    void OnCreate() override;
};

} // namespace velmo
