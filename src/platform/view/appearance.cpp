/*
 * Gathers what a view needs from a scene object into one plain value that can be compared with an
 * earlier one. Of() reads the object first and its components after, and leaves the default
 * wherever a component is absent. Several components write the same fields, so the order of the
 * steps decides which one wins.
 */
#include "platform/view/appearance.h"

#include "platform/controls/button.h"
#include "platform/controls/dropdown.h"
#include "platform/controls/image.h"
#include "platform/controls/input_field.h"
#include "platform/controls/scroll_view.h"
#include "platform/controls/slider.h"
#include "platform/controls/toggle.h"

namespace velmo {

namespace {

void AddControl(Appearance& look, const Control& control)
{
    look.interactable = control.interactable && control.IsEnabled();
    look.usable = control.IsUsable();
    look.selected = control.IsSelected();
    look.focusRequests = control.FocusRequests();
    // The first type that matches is the only one used. A control of another kind adds just the
    // four states above.
    if (const auto* button = dynamic_cast<const Button*>(&control)) {
        // A button without a caption keeps the text that a Label on the same object may have
        // given.
        if (const Handle<Label> caption = button->Caption())
            look.text = caption->text;
    } else if (const auto* field = dynamic_cast<const InputField*>(&control)) {
        look.text = field->text;
    } else if (const auto* toggle = dynamic_cast<const Toggle*>(&control)) {
        look.isOn = toggle->IsOn();
    } else if (const auto* dropdown = dynamic_cast<const Dropdown*>(&control)) {
        look.options = dropdown->Options();
        look.text = dropdown->Text();
        look.value = static_cast<float>(dropdown->Value());
    } else if (const auto* slider = dynamic_cast<const Slider*>(&control)) {
        look.value = slider->Value();
        look.minValue = slider->minValue;
        look.maxValue = slider->maxValue;
    }
}

} // namespace

Appearance Appearance::Of(const SceneObject& object)
{
    Appearance look;
    look.shown = object.IsShown();
    look.position = object.transform.localPosition;
    look.scale = object.transform.localScale;
    // An unrotated object skips the conversion to angles and keeps the default of 0.
    if (object.transform.localRotation != Quaternion{})
        look.rotation = object.transform.LocalEulerAngles().z;

    if (const Handle<Label> label = object.GetComponent<Label>())
        look.text = label->text;
    if (const Handle<ScrollView> scrollView = object.GetComponent<ScrollView>())
        look.value = scrollView->position;
    // A disabled image counts as none: the sprite stays empty and the colour unset.
    if (const Handle<Image> image = object.GetComponent<Image>(); image && image->IsEnabled()) {
        look.sprite = image->sprite;
        look.color = image->color;
        look.aspectRatio = image->aspectRatio;
        look.value = image->FillAmount();
    }
    // Comes last, so that a control overrides the rest. On an object with an image filled to 0.5
    // and a slider at 3, `value` ends as 3.
    if (const Handle<Control> control = object.GetComponent<Control>())
        AddControl(look, *control);
    return look;
}

} // namespace velmo
