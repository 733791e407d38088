#pragma once

#include "platform/render/shot.h"
#include "platform/scene/component.h"

namespace velmo {

class CameraSpace;

/// Shows a mesh where its object is, to the cameras that draw the object's layer.
class MeshRenderer : public Component {
public:
    std::shared_ptr<const Mesh> mesh;
    /// Multiplies the colours of the mesh's materials.
    Color tint;

    /// Those of the current world that have been shown, in the order of their first showing. Some may be gone.
    static const std::vector<Handle<MeshRenderer>>& All();

    /// Needs a mesh.
    virtual PosedMesh Pose(CameraSpace& space) const;

private:
    void OnCreate() override;
};

} // namespace velmo
