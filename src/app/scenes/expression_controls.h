#pragma once

#include "common/platform_enum.h"
#include "platform/scene/scene_object.h"

namespace velmo {

/// Adds the expression buttons to a screen, as the object "Expressions".
void AddExpressionControls(SceneObject& screen, PlatformEnum platform);

} // namespace velmo
