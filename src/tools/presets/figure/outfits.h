#pragma once

#include "tools/presets/character.h"
#include "tools/presets/modelling/atlas.h"
#include "tools/presets/modelling/mesh.h"

namespace velmo::presets {

/// Everything that is worn from the neck down.
Mesh BuildClothes(const Character& character, const Skeleton& skeleton, Atlas& atlas);

} // namespace velmo::presets
