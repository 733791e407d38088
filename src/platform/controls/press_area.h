#pragma once

#include "platform/controls/control.h"

namespace velmo {

/// A surface that tells when a finger or the mouse goes down on it and comes up again.
class PressArea : public Control {
public:
    Event<> onPointerDown;
    Event<> onPointerUp;

    void SetPressed(bool pressed)
    {
        pressed = pressed && IsUsable();
        if (std::exchange(pressed_, pressed) != pressed)
            (pressed ? onPointerDown : onPointerUp).Raise();
    }

protected:
    void OnDisable() override { SetPressed(false); }

private:
    bool pressed_ = false;
};

} // namespace velmo
