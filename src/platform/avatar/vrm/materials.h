#pragma once

#include "platform/avatar/vrm/gltf_file.h"
#include "platform/render/material.h"

namespace velmo::vrm {

using Textures = std::vector<std::shared_ptr<const Texture>>;

/// `fileName` goes into the textures' names.
Textures ReadTextures(GltfFile& file, const std::string& fileName);

/// Toon, unlit and physically based materials, each as near as a toon surface comes.
std::vector<Material> ReadMaterials(const GltfFile& file, const Textures& textures);

/// glTF's own colours are linear.
Color FromLinear(float r, float g, float b, float a);

} // namespace velmo::vrm
