#pragma once

#include "tools/presets/figure/eye.h"
#include "tools/presets/figure/mouth.h"

namespace velmo::presets {

/// All that moves with an expression. Every pose gives the same vertices in the same order.
class Face {
public:
    Face(const Character& character, const Mesh& hair, Atlas& atlas);

    Mesh Skin(const FacePose& pose) const;
    /// Eyes, brows and mouth.
    Mesh Features(const FacePose& pose) const;
    Vector3 LeftEyePivot() const { return eye_.Pivot(); }

private:
    Mesh HalfOfSkin(const EyePose& pose) const;
    void AddLids(Mesh& half, const EyePose& pose) const;
    Mesh EyeAndBrow(const FacePose& pose, bool right) const;

    HeadShape head_;
    Tile complexion_;
    Eye eye_;
    Mouth mouth_;
};

} // namespace velmo::presets
