#pragma once

#include "tools/presets/character.h"
#include "tools/presets/modelling/atlas.h"
#include "tools/presets/modelling/mesh.h"

namespace velmo::presets {

/// The skin that shows besides the face: ears, neck and hands.
Mesh BuildBareParts(const Character& character, const Skeleton& skeleton, Atlas& atlas);

/// The bones that carry a point of the trunk or the neck, or of what lies on them.
Binding BindToTrunk(Vector3 position);

/// The bones that carry a point of the left arm.
Binding BindToArm(const Skeleton& skeleton, Vector3 position);

} // namespace velmo::presets
