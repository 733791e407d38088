#pragma once

#include "platform/controls/control.h"
#include "platform/controls/label.h"
#include "platform/scene/scene_object.h"

namespace velmo {

class Button : public Control {
public:
    Event<> onClick;

    /// The label of the button's first child; empty for a button without one.
    Handle<Label> Caption() const
    {
        return Object().ChildCount() > 0 ? Object().Child(0).GetComponent<Label>() : nullptr;
    }

    void Click()
    {
        if (IsUsable())
            onClick.Raise();
    }
};

} // namespace velmo
