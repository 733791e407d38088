#pragma once

#include "platform/avatar/blend_shape_proxy.h"
#include "platform/scene/scene_object.h"

namespace velmo {

/// An instantiated avatar and the expression that was chosen for it.
struct AvatarData {
    Handle<SceneObject> obj;
    Handle<BlendShapeProxy> blendShapeProxy;
    BlendShapePreset currentBlendShape = BlendShapePreset::Neutral;
};

} // namespace velmo
