#pragma once

#include "platform/scene/scene_object.h"

namespace velmo::test {

/// Finds an object by a name or by a path of names, each anywhere below the one before. A shown one is preferred.
inline Handle<SceneObject> FindObject(SceneObject& below, std::string_view path)
{
    const std::size_t slash = path.find('/');
    Handle<SceneObject> hidden;
    for (SceneObject* child : below.Children()) {
        const bool named = child->name == path.substr(0, slash);
        const Handle<SceneObject> found = named && slash == std::string_view::npos
            ? child
            : FindObject(*child, named ? path.substr(slash + 1) : path);
        if (found && found->IsShown())
            return found;
        hidden = hidden ? hidden : found;
    }
    return hidden;
}

} // namespace velmo::test
