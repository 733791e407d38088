#pragma once

#include "app/scenes/app_settings.h"
#include "platform/scene/world.h"

namespace velmo {

/// Gives the world the real form of every outside facility.
void ProvideRealServices(World& world, const AppSettings& settings, const Path& dataFolder,
                         const std::string& onlyMicrophone);

} // namespace velmo
