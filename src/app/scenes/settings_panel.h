#pragma once

#include "common/platform_enum.h"
#include "platform/scene/scene_object.h"

namespace velmo {

/// Adds the settings panel that the screens share, hidden: the full one on the desktop, the simple one on the phone.
/// Either can hide itself. What was chosen in it earlier takes effect at launch.
SceneObject& AddSettingsPanel(SceneObject& root, PlatformEnum platform);

/// Adds the desktop's buttons that calibrate and restart the face tracking.
SceneObject& AddDesktopTrackingPanel(SceneObject& screen);

} // namespace velmo
