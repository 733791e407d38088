/*
 * Paints vector shapes into a rectangle of a shared texture and maps points of the modelled part
 * to texture coordinates. Each painting method makes a short-lived `Painter`, which wraps the
 * texture's own bytes, clips to the tile and its margin, and sets up the transform from the part's
 * coordinates with y up to pixels with y down. `Uv` makes the same mapping by itself, so the two
 * must stay in step or paint will shift on the model.
 */
#include "tools/presets/modelling/tile.h"

#include "tools/presets/modelling/tint.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace velmo::presets {

namespace {

// Qt takes lengths as small as ours for zero, so it is given larger ones.
constexpr double Magnification = 1000;

QPointF ToQt(Vector2 point)
{
    return {point.x * Magnification, point.y * Magnification};
}

QColor ToQt(Color color)
{
    return QColor::fromRgbF(color.r, color.g, color.b, color.a);
}

// Joins the points with cubic curves. Each handle is parallel to the line between the neighbours
// and shorter on the side of the nearer one: for 0, 3 and 6 on a line, the handle after 3 lies at
// 3 + 6 * 0.5 / 3 = 4. Where a neighbour equals the point, the handle collapses onto it, which
// makes the corner at a doubled point and ends an open line without a bend. There must be at least
// one point.
QPainterPath SmoothPath(const Points& points, bool closed)
{
    const int count = static_cast<int>(points.size());
    const auto at = [&](int i) { return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    const auto handle = [&](Vector2 before, Vector2 here, Vector2 after) {
        if (before == here || after == here)
            return here;
        const float reach = Length(after - here) / (Length(after - here) + Length(here - before));
        return here + (after - before) * (reach / 3);
    };
    QPainterPath path(ToQt(points.front()));
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        path.cubicTo(ToQt(handle(at(i - 1), at(i), at(i + 1))), ToQt(handle(at(i + 2), at(i + 1), at(i))),
                     ToQt(at(i + 1)));
    }
    return path;
}

} // namespace

/// Paints on the tile's pixels in the tile's coordinates.
class Tile::Painter : public QPainter {
public:
    explicit Painter(const Tile& tile)
        : image_(tile.texture_->rgba.data(), tile.texture_->width, tile.texture_->height, QImage::Format_RGBX8888)
    {
        const auto& [low, high] = tile.pixels_;
        const QRectF area(QPointF(low.x, low.y), QPointF(high.x, high.y));
        const QPointF size = ToQt(tile.extent_.high - tile.extent_.low);
        begin(&image_);
        // The clip is set before the transform, while coordinates are still pixels; further down
        // it would be read in the tile's units.
        setClipRect(area.adjusted(-Margin, -Margin, Margin, Margin).toRect());
        setRenderHint(Antialiasing);
        setPen(Qt::NoPen);
        translate(area.bottomLeft());
        scale(area.width() / size.x(), -area.height() / size.y());
        translate(-ToQt(tile.extent_.low));
    }

    // `image_` is destroyed before the base class's destructor runs, so painting has to end here.
    ~Painter() { end(); }

    // Fills the whole image, mapped back through the transform, and leaves it to the clip to keep
    // the paint to the tile.
    void Cover(const QBrush& brush) { fillRect(transform().inverted().mapRect(QRectF(image_.rect())), brush); }

private:
    QImage image_;
};

Points Symmetric(Points half)
{
    // Counts down from the original size, so the points being added are not visited. Points on the
    // axis are not doubled, which would make them corners: (0, 2), (1, 1), (0, 0) gains just (-1,
    // 1).
    for (std::size_t i = half.size(); i-- > 0;) {
        if (const Vector2 point = half[i]; point.x != 0)
            half.push_back({-point.x, point.y});
    }
    return half;
}

Tile::Tile(Picture& texture, Box pixels, Box extent)
    : texture_(&texture)
    , pixels_(pixels)
    , extent_(extent)
{
}

Vector2 Tile::Uv(Vector2 point) const
{
    // The extent needs a width and a height above zero, as both are divisors. The low y takes the
    // high pixel row, because rows run down.
    const Vector2 offset = point - extent_.low;
    const Vector2 size = extent_.high - extent_.low;
    return {Lerp(pixels_.low.x, pixels_.high.x, offset.x / size.x) / static_cast<float>(texture_->width),
            Lerp(pixels_.high.y, pixels_.low.y, offset.y / size.y) / static_cast<float>(texture_->height)};
}

void Tile::Fill(Color color) const
{
    Painter(*this).Cover(ToQt(color));
}

void Tile::Gradient(Vector2 from, Color fromColor, Vector2 to, Color toColor) const
{
    QLinearGradient gradient(ToQt(from), ToQt(to));
    gradient.setStops({{0, ToQt(fromColor)}, {1, ToQt(toColor)}});
    Painter(*this).Cover(gradient);
}

void Tile::Shape(const Points& outline, Color color) const
{
    Painter(*this).fillPath(SmoothPath(outline, true), ToQt(color));
}

void Tile::Polygons(const std::vector<Points>& polygons, Color color) const
{
    QPainterPath path;
    // With the winding rule, polygons that run the same way round merge, while opposite ones would
    // cancel where they overlap. A single fill also keeps a translucent colour even across
    // overlaps. No polygon may be empty, since each starts from its last corner.
    path.setFillRule(Qt::WindingFill);
    for (const Points& polygon : polygons) {
        path.moveTo(ToQt(polygon.back()));
        for (const Vector2 corner : polygon)
            path.lineTo(ToQt(corner));
    }
    Painter(*this).fillPath(path, ToQt(color));
}

void Tile::Line(const Points& points, float width, Color color) const
{
    const QPen pen(ToQt(color), width * Magnification, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    Painter(*this).strokePath(SmoothPath(points, false), pen);
}

void Tile::Oval(Vector2 centre, Vector2 radii, Color color) const
{
    Painter painter(*this);
    painter.setBrush(ToQt(color));
    painter.drawEllipse(QRectF(ToQt(centre - radii), ToQt(centre + radii)));
}

void Tile::Glow(Vector2 centre, Vector2 radii, Color color) const
{
    QRadialGradient gradient(0.5, 0.5, 0.5);
    // The gradient is measured in the filled rectangle, so unequal radii stretch it to an oval. It
    // reaches zero alpha at the middle of each side, and the corners beyond stay clear.
    gradient.setCoordinateMode(QGradient::ObjectMode);
    gradient.setStops({{0, ToQt(color)},
                       {0.35, ToQt(Faded(color, color.a * 0.8F))},
                       {0.75, ToQt(Faded(color, color.a * 0.2F))},
                       {1, ToQt(Faded(color, 0))}});
    Painter(*this).fillRect(QRectF(ToQt(centre - radii), ToQt(centre + radii)), gradient);
}

} // namespace velmo::presets
