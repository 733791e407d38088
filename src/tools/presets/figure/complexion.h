#pragma once

#include "tools/presets/character.h"
#include "tools/presets/modelling/atlas.h"
#include "tools/presets/modelling/mesh.h"

namespace velmo::presets {

/// Paints the skin of the face as seen from the front, with the shadow that `hair` casts on it.
Tile PaintComplexion(const FaceLook& look, const Mesh& hair, Atlas& atlas);

/// The colour of skin that lies in shadow.
Color SkinShadow(Color skin);

} // namespace velmo::presets
