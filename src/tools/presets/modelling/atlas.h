#pragma once

#include "tools/presets/modelling/tile.h"

namespace velmo::presets {

/// Shares out a figure's one texture among its parts.
class Atlas {
public:
    /// Makes `texture` a blank one. It must outlive the atlas and its tiles.
    explicit Atlas(Picture& texture);

    /// A new tile of so many pixels, filled with `ground`. Throws when the texture is full.
    Tile Add(int width, int height, Box extent, Color ground);

    /// The texture coordinates of a plain colour.
    Vector2 Plain(Color color);

private:
    Picture& texture_;
    int shelfTop_ = 0;
    int shelfBottom_ = 0;
    int shelfUsed_ = 0;
    std::vector<std::pair<Color, Vector2>> plains_;
};

} // namespace velmo::presets
