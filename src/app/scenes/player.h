#pragma once

#include "app/scenes/app_settings.h"

namespace velmo {

/// The template of a user's object in the room. The order of its networked components is part of the protocol.
void BuildPlayer(SceneObject& player, const AppSettings& settings);

} // namespace velmo
