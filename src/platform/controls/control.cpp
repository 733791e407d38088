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
    ++focusRequests_;
    NoteFocus(true);
}

bool Control::IsSelected() const
{
    return GetWorld().State<Focus>().selected.Get() == this;
}

void Control::NoteFocus(bool focused)
{
    if (focused == IsSelected())
        return;
    GetWorld().State<Focus>().selected = focused ? this : nullptr;
    if (focused)
        onSelect.Raise();
}

} // namespace velmo
