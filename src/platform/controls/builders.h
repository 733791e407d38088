#pragma once

#include "platform/controls/button.h"
#include "platform/controls/image.h"

namespace velmo {

/// Adds a child that carries one component. A view finds it by `name`.
template <class T>
T& Add(SceneObject& parent, std::string name)
{
    return parent.AddChild(std::move(name)).AddComponent<T>();
}

Label& AddLabel(SceneObject& parent, std::string name, std::string text = {});
Button& AddButton(SceneObject& parent, std::string name, std::string caption);
Image& AddImage(SceneObject& parent, std::string name, Sprite sprite = {});

} // namespace velmo
