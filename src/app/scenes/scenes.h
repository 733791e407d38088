#pragma once

#include "app/scenes/app_settings.h"
#include "platform/scene/world.h"

namespace velmo {

/// The names that `--scene` takes.
std::vector<std::string> SceneChoices();

/// Loads the world's first scene: the chosen one, or without a choice the bootstrap.
void StartScene(World& world, const AppSettings& settings, const std::string& choice = {});

} // namespace velmo
