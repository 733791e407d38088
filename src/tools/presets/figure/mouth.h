#pragma once

#include "tools/presets/figure/expression.h"
#include "tools/presets/figure/head_shape.h"
#include "tools/presets/modelling/atlas.h"

namespace velmo::presets {

/// The mouth is drawn in thin layers on the face: lips, the hollow with the tongue, and teeth.
class Mouth {
public:
    Mouth(const FaceLook& look, Atlas& atlas);

    Mesh Build(const MouthPose& pose) const;

private:
    HeadShape head_;
    Tile hollow_;
    Vector2 lips_;
    Vector2 teeth_;
};

} // namespace velmo::presets
