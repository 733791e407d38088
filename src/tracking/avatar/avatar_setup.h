#pragma once

#include "platform/avatar/avatar_model.h"
#include "platform/scene/scene_object.h"

namespace velmo {

/// Prepares the object that carries it as an avatar template.
class AvatarSetup : public Component {
public:
    void PerformAction();
};

/// The template of a preset avatar: its model, with a body solver and lip sync.
ObjectTemplate AvatarTemplate(std::shared_ptr<const AvatarModel> model);

} // namespace velmo
