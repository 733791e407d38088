#pragma once

#include "tools/presets/character.h"
#include "tools/presets/modelling/atlas.h"
#include "tools/presets/modelling/mesh.h"

namespace velmo::presets {

/// The hair and what is worn in it, about the head's centre. Every style leaves the brows in view.
Mesh BuildHair(const Character& character, Atlas& atlas);

bool ShowsEars(Hairstyle style);

} // namespace velmo::presets
