#pragma once

#include "platform/system/picture.h"
#include "tools/presets/character.h"
#include "tools/presets/modelling/mesh.h"

namespace velmo::presets {

/// A toon material over the figure's texture.
struct Material {
    std::string name;
    /// Multiplies the texture where no light falls.
    Color shade;
    bool doubleSided = false;
};

/// The light is full where the cosine between normal and light is above `ShadeEnd`, and absent below `ShadeStart`.
inline constexpr float ShadeStart = -0.05F;
inline constexpr float ShadeEnd = 0.7F;

/// What is drawn in one call.
struct Part {
    Material material;
    Mesh mesh;
    /// For each of `Expressions()`, how far each vertex moves; empty for a part that has no expressions.
    std::vector<std::vector<Vector3>> morphs;
};

/// A character modelled in a T-pose.
struct Figure {
    Skeleton skeleton;
    Picture texture;
    std::vector<Part> face;
    std::vector<Part> body;
};

Figure BuildFigure(const Character& character);

} // namespace velmo::presets
