#pragma once

#include "platform/base/event.h"
#include "platform/scene/component.h"

namespace velmo {

/// Something the user operates. The window draws it and reports what the user does; its state lives here.
///
/// Setting a value in code raises the control's event only on a real change. The methods that stand for the user's
/// actions do nothing while the control is not usable.
class Control : public Component {
public:
    bool interactable = true;
    /// The control has gained the keyboard focus.
    Event<> onSelect;

    /// Shown, interactable and not behind a modal layer.
    bool IsUsable() const;

    /// Gives the control the keyboard focus.
    void Select();
    static Handle<Control> Selected(World& world);
    bool IsSelected() const { return Selected(GetWorld()).Get() == this; }
    /// Grows with every `Select`, which tells the window to move its focus.
    int FocusRequests() const { return focusRequests_; }
    /// The window's focus has come or gone.
    void NoteFocus(bool focused);

private:
    int focusRequests_ = 0;
};

} // namespace velmo
