#pragma once

#include "platform/render/mesh_renderer.h"

namespace velmo {

/// Shows a straight line between two points of the world, wherever its own object is. The line is a thin rod, so it
/// has the same width from every side.
class LineRenderer : public MeshRenderer {
public:
    Vector3 start;
    Vector3 end;
    /// In metres.
    float width = 0.01F;

    /// Nothing shows without one.
    void SetMaterial(const Material& material);

    PosedMesh Pose(CameraSpace& space) const override;
};

} // namespace velmo
