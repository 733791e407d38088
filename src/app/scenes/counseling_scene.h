#pragma once

#include "app/scenes/app_settings.h"

namespace velmo {

/// The two scenes in which visits take place. They share everything but the face tracker and the phone's services.
void BuildDesktopScene(SceneObject& root, const AppSettings& settings);
void BuildMobileScene(SceneObject& root, const AppSettings& settings);

} // namespace velmo
