#pragma once

#include "platform/base/color.h"
#include "platform/base/vector.h"
#include "platform/system/picture.h"

#include <vector>

namespace velmo::presets {

struct Box {
    Vector2 low;
    Vector2 high;
};

using Points = std::vector<Vector2>;

/// The points followed by their mirror images in reverse: the whole of an outline from its half.
Points Symmetric(Points half);

/// A rectangle of a texture, painted in the coordinates of the part that wears it, with y up. Lines through points
/// are smooth; a point given twice is a corner.
class Tile {
public:
    /// Paint reaches this many pixels beyond a tile, so that filtering never picks up its neighbour.
    static constexpr int Margin = 8;

    /// The texture must outlive the tile.
    Tile(Picture& texture, Box pixels, Box extent);

    /// A point outside the extent gives the nearest one inside.
    Vector2 Uv(Vector2 point) const;

    void Fill(Color color) const;
    /// Covers the tile with a blend from one colour at one point to another at the other.
    void Gradient(Vector2 from, Color fromColor, Vector2 to, Color toColor) const;
    void Shape(const Points& outline, Color color) const;
    /// Covers what any of the straight-edged polygons covers, once.
    void Polygons(const std::vector<Points>& polygons, Color color) const;
    void Line(const Points& points, float width, Color color) const;
    void Oval(Vector2 centre, Vector2 radii, Color color) const;
    /// An oval that fades out toward its rim.
    void Glow(Vector2 centre, Vector2 radii, Color color) const;

private:
    class Painter;

    Picture* texture_;
    Box pixels_;
    Box extent_;
};

} // namespace velmo::presets
