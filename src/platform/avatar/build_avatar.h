#pragma once

#include "platform/avatar/avatar_model.h"

namespace velmo {

class SceneObject;

/// Makes `avatar` an instance of the model: its nodes become descendants, and the object itself gets an `Animator`,
/// a `BlendShapeProxy` and an `EyeLookAt`. Meshes and textures stay shared with the model.
void BuildAvatar(SceneObject& avatar, const std::shared_ptr<const AvatarModel>& model);

} // namespace velmo
