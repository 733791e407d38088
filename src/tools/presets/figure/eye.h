#pragma once

#include "tools/presets/figure/expression.h"
#include "tools/presets/figure/head_shape.h"
#include "tools/presets/modelling/atlas.h"

namespace velmo::presets {

/// The left eye and its brow. The lids are the rim of a real opening in the skin and the iris lies behind it, so they
/// hide the iris wherever it looks.
class Eye {
public:
    /// How far the eye bones may turn, in degrees.
    static constexpr float SidewaysRange = 8;
    static constexpr float VerticalRange = 6;

    Eye(const Character& character, Atlas& atlas);

    /// Points of the opening's rim; `t` runs from 0 at the nose to 1 at the temple.
    Vector2 UpperLid(const EyePose& pose, float t) const;
    Vector2 LowerLid(const EyePose& pose, float t) const;

    /// Where the eye bone is: so far behind the iris that turning slides it along the inside of the face.
    Vector3 Pivot() const;

    /// The white, the lashes and the crease.
    Mesh Socket(const EyePose& pose) const;
    /// `gaze` is toward the temple and upward. The right eye takes `flipped`, which keeps its glint on the same side.
    Mesh Iris(const EyePose& pose, Vector2 gaze, bool flipped) const;
    Mesh Brow(float inner, float outer) const;

private:
    Vector2 Lid(const EyePose& pose, float t, float openHeight) const;
    Mesh Lashes(const EyePose& pose) const;

    HeadShape head_;
    EyeLook look_;
    float browThickness_;
    Tile white_;
    Tile iris_;
    Vector2 lash_;
    Vector2 crease_;
    Vector2 brow_;
};

} // namespace velmo::presets
