/*
 * Packs tiles into one square texture, left to right on shelves that are stacked downward. A shelf
 * is as high as its tallest tile, and a full one is never returned to, so the order of requests
 * affects how much fits.
 */
#include "tools/presets/modelling/atlas.h"

#include <stdexcept>

namespace velmo::presets {

namespace {

constexpr int TextureEdge = 1024;
constexpr int PlainEdge = 4;

} // namespace

Atlas::Atlas(Picture& texture)
    : texture_(texture)
{
    texture_ = {TextureEdge, TextureEdge, Bytes(TextureEdge * TextureEdge * 4, 0xFF)};
}

Tile Atlas::Add(int width, int height, Box extent, Color ground)
{
    if (shelfUsed_ + width + 2 * Tile::Margin > TextureEdge) {
        shelfTop_ = shelfBottom_;
        shelfUsed_ = 0;
    }
    const Vector2 corner{static_cast<float>(shelfUsed_ + Tile::Margin), static_cast<float>(shelfTop_ + Tile::Margin)};
    shelfUsed_ += width + 2 * Tile::Margin;
    shelfBottom_ = std::max(shelfBottom_, shelfTop_ + height + 2 * Tile::Margin);
    // Checked before the tile is filled, so a tile that is too low down paints nothing.
    if (shelfBottom_ > TextureEdge)
        throw std::length_error("the figure's texture is full");

    const Tile tile(texture_, {corner, corner + Vector2{static_cast<float>(width), static_cast<float>(height)}},
                    extent);
    tile.Fill(ground);
    return tile;
}

Vector2 Atlas::Plain(Color color)
{
    // A repeated colour shares one small tile, whose middle is the point looked up.
    for (const auto& [known, uv] : plains_) {
        if (known == color)
            return uv;
    }
    return plains_.emplace_back(color, Add(PlainEdge, PlainEdge, {{-1, -1}, {1, 1}}, color).Uv({})).second;
}

} // namespace velmo::presets
