#pragma once

#include "tracking/avatar/avatar_rig.h"

namespace velmo {

/// The phone's permissions, its face-mesh tracking and the panel that tunes it.
void AddMobileTracking(SceneObject& root, const AvatarRig& rig);

} // namespace velmo
