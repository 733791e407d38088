#pragma once

#include "app/scenes/app_settings.h"

namespace velmo {

/// What the face tracker sees in the configured video or the first camera: in 3D on the left and flat on the right.
void BuildLandmarkScene(SceneObject& root, const AppSettings& settings);

} // namespace velmo
