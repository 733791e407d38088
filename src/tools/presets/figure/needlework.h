#pragma once

#include "tools/presets/figure/tailor.h"
#include "tools/presets/modelling/tint.h"

namespace velmo::presets {

// The details that are painted on clothes.

inline constexpr float SeamWidth = 0.0014F;
inline constexpr Color ClothShadow = Faded(Rgb(0x4A2F3A), 0.16F);

/// The same points on the other side of the body.
Points Flipped(Points points);
/// An outline with straight edges.
Points Cornered(const Points& corners);

void Seam(const Tile& tile, const Points& line, Color cloth);
/// A piece of cloth that lies on top: it has a seam and casts a little shadow.
void Patch(const Tile& tile, Points outline, Color color);
void PatchPair(const Tile& tile, const Points& outline, Color color);
/// A stripe round the trunk, between two heights.
void Band(const Tile& tile, float from, float to, Color color);
/// A stripe round the arm, between two distances from the shoulder.
void Hoop(const Tile& sleeve, float from, float to, Color color);
void Blossom(const Tile& tile, Vector2 centre, Color color);
/// The knitted bands at the hem and the cuffs.
void Ribbing(const Tailor::Top& top, const Tile& sleeve, Color cloth);
/// Darkens the cloth where the hanging arms meet the trunk, which sets them off from it.
void ShadeFlanks(const Tailor::Top& top, const Tile& sleeve);

} // namespace velmo::presets
