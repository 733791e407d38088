#pragma once

#include "platform/controls/builders.h"
#include "ui/controls/button_scale_animation.h"

namespace velmo {

/// The button of a screen. On a button that shows only an icon, the caption is its accessible name.
inline Button& AddBouncingButton(SceneObject& parent, std::string name, std::string caption)
{
    Button& button = AddButton(parent, std::move(name), std::move(caption));
    button.Object().AddComponent<ButtonScaleAnimation>();
    return button;
}

} // namespace velmo
