#pragma once

#include "platform/render/camera.h"

namespace velmo {

/// Adds the restart manager with its cover, and the performance options with their panel.
void AddPhoneServices(SceneObject& root, Camera& ownCamera, SceneObject& debugObjects);

} // namespace velmo
