/*
 * Holds an on/off state and raises an event when it changes.
 */
#pragma once

#include "platform/controls/control.h"

namespace velmo {

class Toggle : public Control {
public:
    Event<bool> onValueChanged;

    bool IsOn() const { return on_; }

    void SetOn(bool on)
    {
        // The state is stored before the event, so a handler already sees it in `IsOn`.
        if (std::exchange(on_, on) != on)
            onValueChanged.Raise(on);
    }

    void Click()
    {
        if (IsUsable())
            SetOn(!on_);
    }

private:
    bool on_ = false;
};

} // namespace velmo
