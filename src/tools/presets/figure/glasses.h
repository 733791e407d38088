#pragma once

#include "tools/presets/character.h"
#include "tools/presets/modelling/atlas.h"
#include "tools/presets/modelling/mesh.h"

namespace velmo::presets {

/// The frame without lenses, about the head's centre; empty for a character who wears none.
Mesh BuildGlasses(const Character& character, Atlas& atlas);

} // namespace velmo::presets
