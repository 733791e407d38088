/*
 * Keeps the focused control as one handle in the world's state and decides whether a control can
 * be operated.
 */
#include "platform/controls/control.h"

#include "platform/controls/modal_layer.h"
#include "platform/scene/world.h"

namespace velmo {

namespace {

struct Focus {
    Handle<Control> selected;
};

} // namespace

bool Control::IsUsable() const
{
    return interactable && IsRunning() && !ModalLayer::Covers(Object());
}

void Control::Select()
{
    if (!IsUsable())
        return;
    // Counted even if the control is already selected, in which case `NoteFocus` returns early.
    ++focusRequests_;
    NoteFocus(true);
}

Handle<Control> Control::Selected(World& world)
{
    return world.State<Focus>().selected;
}

void Control::NoteFocus(bool focused)
{
    // Also keeps a control that is not selected from clearing another's focus.
    if (focused == IsSelected())
        return;
    GetWorld().State<Focus>().selected = focused ? this : nullptr;
    if (focused)
        onSelect.Raise();
}

} // namespace velmo
