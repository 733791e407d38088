/*
 * Builds labels, buttons and images as named children of a scene object and returns the new
 * component for further setup.
 */
#include "platform/controls/builders.h"

namespace velmo {

Label& AddLabel(SceneObject& parent, std::string name, std::string text)
{
    auto& label = Add<Label>(parent, std::move(name));
    label.text = std::move(text);
    return label;
}

Button& AddButton(SceneObject& parent, std::string name, std::string caption)
{
    auto& button = Add<Button>(parent, std::move(name));
    // Must stay the button's first child, because `Button::Caption` looks only there.
    AddLabel(button.Object(), "Caption", std::move(caption));
    return button;
}

Image& AddImage(SceneObject& parent, std::string name, Sprite sprite)
{
    auto& image = Add<Image>(parent, std::move(name));
    image.sprite = std::move(sprite);
    return image;
}

} // namespace velmo
