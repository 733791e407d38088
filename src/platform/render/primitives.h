#pragma once

#include "platform/render/mesh_renderer.h"

namespace velmo {

/// One metre across, about its origin.
std::shared_ptr<const Mesh> MakeSphere(const Material& material);
/// One metre across and two high, about its origin and along y.
std::shared_ptr<const Mesh> MakeCylinder(const Material& material);

/// White, so that a renderer's tint is the colour that shows.
Material PlainMaterial();

/// Adds a child that shows the mesh, on its parent's layer.
MeshRenderer& AddShape(SceneObject& parent, std::string name, std::shared_ptr<const Mesh> mesh);

} // namespace velmo
