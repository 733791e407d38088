#pragma once

#include "platform/scene/one_per_world.h"

namespace velmo {

/// While its object is shown, only the controls below that object can be used.
class ModalLayer : public Component, public OnePerWorld<ModalLayer> {
public:
    static bool Covers(const SceneObject& object)
    {
        const World::Scope scope(object.GetWorld());
        const Handle<ModalLayer> layer = Instance();
        return layer && layer->IsRunning() && !object.IsWithin(layer->Object());
    }
};

} // namespace velmo
