#pragma once

#include "platform/controls/control.h"

namespace velmo {

/// While its object is shown, only the controls below that object can be used. The layer shown last is on top.
/// Afterwards the control that had the keyboard focus gets it back.
class ModalLayer : public Component {
public:
    static bool Covers(const SceneObject& object);

private:
    void OnEnable() override;
    void OnDisable() override;

    Handle<Control> interrupted_;
};

} // namespace velmo
