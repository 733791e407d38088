#pragma once

#include "platform/scene/world.h"

namespace velmo::fuzz {

/// Silences the world's log, except that an exception which escapes from a callback is a fault.
void WatchLog(World& world);

/// Outside bytes must not leave a number in the scene that is none: it would stay there, and spread.
void RequireFinitePoses(const SceneObject& object);

} // namespace velmo::fuzz
