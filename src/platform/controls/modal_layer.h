#pragma once

#include "platform/scene/component.h"

namespace velmo {

/// While its object is shown, only the controls below that object can be used. The layer shown last is on top.
class ModalLayer : public Component {
public:
    static bool Covers(const SceneObject& object);

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace velmo
