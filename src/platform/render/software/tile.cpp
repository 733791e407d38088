/*
 * Draws the triangles of one tile with four samples to a pixel. Solid triangles first leave only
 * their depth and the number of their surface in the samples. `ShadeSolids` then replaces these
 * numbers with colours, so that hidden surfaces are not shaded, and `Blend` lays the remaining
 * triangles over them in the order given. `Draw` ends by averaging the samples into the picture.
 * As `content` means numbers before `ShadeSolids` and colours after it, these steps cannot trade
 * places.
 */
#include "platform/render/software/tile.h"

#include <utility>

namespace velmo::software {

namespace {

/// Where a pixel's samples lie: on a turned grid, so that no two share a row or a column.
constexpr Floats SampleX{0.375F, 0.875F, 0.125F, 0.625F};
constexpr Floats SampleY{0.125F, 0.375F, 0.625F, 0.875F};
constexpr Vector2 PixelCentre{0.5F, 0.5F};

constexpr std::int32_t NoSurface = -1;
// As the lower bound of a colour it raises alpha to 255 and leaves the other channels as they are.
constexpr Floats Opaque{0, 0, 0, 255};
constexpr std::size_t Alpha = 3;

/// A line with a side. Two triangles that share an edge get exactly opposite values from it, so no sample falls
/// between them.
struct Edge {
    // `At` is the cross product of the edge with the way to the point. Swapping the ends negates
    // all three numbers exactly. From (0, 0) to (4, 0) they are 0, 4 and 0, so the point (1, 2)
    // gets 8 and lies inside.
    float perX;
    float perY;
    float offset;

    Edge(Vector2 from, Vector2 to)
        : perX(from.y - to.y)
        , perY(to.x - from.x)
        , offset(from.x * to.y - to.x * from.y)
    {
    }

    /// Not negative on the inside.
    Floats At(Floats x, Floats y) const { return perX * x + (perY * y + offset); }
};

/// Tells how far a triangle reaches in a row of pixels, so that a thin one does not cost its whole bounding box.
class Outline {
public:
    // Keeps four bounds on x that change evenly from row to row. Those on the right are negated,
    // so that for all four the larger value is the tighter one and a single `Max` serves both
    // sides.
    Outline(std::initializer_list<Edge> edges, float left, float right)
        : box_{left, left, -right, -right}
        , start_(box_)
    {
        // Two lanes for the edges that can be on the left, and two, negated, for those on the right.
        int nextLeft = 0;
        // Two lanes a side are enough: round a closed triangle the `perX` add up to zero, so three
        // edges never share a sign.
        int nextRight = 2;
        for (const Edge& edge : edges) {
            // Dividing by so small a number would give wild bounds. Leaving the edge out only
            // makes the range wider, and the test of each sample still decides.
            if (std::abs(edge.perX) < FlattestEdge)
                continue;
            const int lane = edge.perX > 0 ? nextLeft++ : nextRight++;
            const float scale = -1 / std::abs(edge.perX);
            perRow_[lane] = edge.perY * scale;
            // Takes the bound at the row's highest or lowest sample, whichever lets in more, so
            // that no covered sample is missed.
            start_[lane] = edge.offset * scale + std::min(perRow_[lane] * SampleY[0], perRow_[lane] * SampleY[3]);
        }
    }

    /// The first pixel and the last.
    std::pair<int, int> InRow(float y) const
    {
        // Bounds of 3.2 and 5.7 on the left and -9.4 and -12 on the right give pixels 5 to 9.
        // Casting cuts towards zero, which rounds both sides down once the right one is negated
        // back. A row that misses the triangle gives a first pixel beyond the last.
        const Floats bounds = Min(Max(start_ + perRow_ * y, box_), All(float{Tile::Width}));
        const Ints pixels =
            __builtin_convertvector(Max(bounds, __builtin_shufflevector(bounds, bounds, 1, 0, 3, 2)), Ints);
        return {pixels[0], -pixels[2]};
    }

private:
    static constexpr float FlattestEdge = 0.05F;

    Floats box_;
    Floats start_;
    Floats perRow_{};
};

Vector2 CentreOf(int x, int y)
{
    return Vector2{static_cast<float>(x), static_cast<float>(y)} + PixelCentre;
}

/// The first pixel and the one past the last that a range of coordinates touches, within 0 to `size`.
std::pair<int, int> PixelsBetween(float from, float to, int size)
{
    // A range from 2.7 to 5.2 gives 2 and 6. One that lies off the tile gives a first pixel not
    // below the end, which callers take as empty.
    return {static_cast<int>(std::max(from, 0.0F)), static_cast<int>(std::min(to + 1, static_cast<float>(size)))};
}

} // namespace

VELMO_ALSO_FOR_WIDE_LANES
PixelRect Tile::Draw(std::span<const Triangle> triangles, PixelRect area, Pixel* pixels, int stride)
{
    area_ = area;
    const auto rowOfPicture = [&](int y) {
        return pixels + static_cast<std::ptrdiff_t>(area.top + y) * stride + area.left;
    };
    // Even an empty tile must be cleared, for `pixels` still holds an earlier picture.
    if (triangles.empty()) {
        for (int y = 0; y < area.Height(); ++y)
            std::fill_n(rowOfPicture(y), area.Width(), 0);
        return {};
    }

    surfaces_.clear();
    std::ranges::fill(samples_, Samples{All(1.0F), All(NoSurface)});
    auto triangle = triangles.begin();
    // Relies on solid triangles coming before blended ones: from the first blended triangle on,
    // all are blended.
    for (; triangle != triangles.end() && triangle->coat->material->alpha != Material::Alpha::Blend; ++triangle)
        AddSolid(*triangle);
    ShadeSolids();
    for (; triangle != triangles.end(); ++triangle)
        Blend(*triangle);

    // Starts inside out, so that the first row with something in it sets every side, and a tile
    // with none stays empty.
    PixelRect content{area.right, area.bottom, area.left, area.top};
    for (int y = 0; y < area.Height(); ++y) {
        const std::span row(rowOfPicture(y), area.Width());
        std::ranges::transform(Row(y), row.begin(), [](const Samples& samples) {
            const Ints colors = samples.content;
            // Inside a surface the four samples are mostly alike, and the average of equal colours
            // needs no work.
            return Any(colors != colors[0]) ? Average(colors) : colors[0];
        });
        const auto first = std::ranges::find_if(row, [](Pixel pixel) { return pixel != 0; });
        if (first == row.end())
            continue;
        const auto last = std::ranges::find_if(row.rbegin(), row.rend(), [](Pixel pixel) { return pixel != 0; });
        content.left = std::min(content.left, area.left + static_cast<int>(first - row.begin()));
        // The distance from a reverse iterator to `rend` is already one past the pixel: if the
        // last drawn one is at index 5, this gives 6.
        content.right = std::max(content.right, area.left + static_cast<int>(row.rend() - last));
        content.top = std::min(content.top, area.top + y);
        content.bottom = area.top + y + 1;
    }
    return content.Empty() ? PixelRect{} : content;
}

// Inlined, so that each build of its callers has one of its own.
template <class Visit>
[[gnu::always_inline]] inline void Tile::Scan(const Triangle& triangle, Visit visit)
{
    // Calls `visit` for each pixel in the triangle's reach, with a mask of the samples that it
    // covers and that nothing nearer hides. The mask may be empty, so visitors must check it or be
    // harmless without it.
    const auto [first, second, third] = triangle.corners;
    const Slope<float> depths(triangle, first->depth, second->depth, third->depth);
    const Vector2 a = first->point - Origin();
    Vector2 b = second->point - Origin();
    Vector2 c = third->point - Origin();
    // The edges are positive inside for one winding only, so the other is turned round. The depths
    // keep the original corners, and both measure from `a`, which stays in place.
    if (SignedArea(a, b, c) < 0)
        std::swap(b, c);
    const Edge ab(a, b);
    const Edge bc(b, c);
    const Edge ca(c, a);

    const auto [left, right] = PixelsBetween(std::min({a.x, b.x, c.x}), std::max({a.x, b.x, c.x}), area_.Width());
    const auto [top, bottom] = PixelsBetween(std::min({a.y, b.y, c.y}), std::max({a.y, b.y, c.y}), area_.Height());
    if (left >= right)
        return;
    const Outline outline({ab, bc, ca}, static_cast<float>(left), static_cast<float>(right - 1));
    for (int y = top; y < bottom; ++y) {
        const auto [from, to] = outline.InRow(static_cast<float>(y));
        Samples* row = Row(y).data();
        const Floats ys = SampleY + static_cast<float>(y);
        Floats xs = SampleX + static_cast<float>(from);
        for (int x = from; x <= to; ++x, xs += 1) {
            const Floats depth = depths.At(xs - a.x, ys - a.y);
            const Floats inside = Min(Min(ab.At(xs, ys), bc.At(xs, ys)), ca.At(xs, ys));
            // At equal depth the later triangle wins, which keeps the drawing order for surfaces
            // in the same plane.
            visit(x, y, row[x], (inside >= 0) & (depth <= row[x].depth), depth);
        }
    }
}

VELMO_ALSO_FOR_WIDE_LANES
void Tile::AddSolid(const Triangle& triangle)
{
    // The index that the surface will get if it is added below. If no sample shows the triangle,
    // none holds this number either, and the next triangle can take it.
    const Ints number = All(static_cast<std::int32_t>(surfaces_.size()));
    Ints shows{};
    const auto cover = [&](int, int, Samples& samples, Ints visible, Floats depth) {
        samples = {visible ? depth : samples.depth, visible ? number : samples.content};
        shows |= visible;
    };

    if (const Material& material = *triangle.coat->material; material.alpha == Material::Alpha::Opaque) {
        Scan(triangle, cover);
    } else {
        const Surface surface(triangle, Origin());
        Scan(triangle, [&](int x, int y, Samples& samples, Ints visible, Floats depth) {
            // The cutoff is tested once, at the pixel's centre, and holds for all its samples. A
            // pixel that fails keeps its depth too, so what lies behind shows through.
            if (Any(visible) && surface.ColorAt(CentreOf(x, y))[Alpha] >= material.cutoff * 255)
                cover(x, y, samples, visible, depth);
        });
    }
    if (Any(shows))
        surfaces_.emplace_back(triangle, Origin());
}

VELMO_ALSO_FOR_WIDE_LANES
void Tile::ShadeSolids()
{
    for (int row = 0; row < area_.Height(); ++row) {
        // Taking the fragments also sets the row's content to zero, ready for the colours.
        const std::span<Fragment> fragments = TakeFragments(row);
        for (Fragment& fragment : fragments)
            fragment.values = fragment.surface->ValuesAt(fragment.point);
        for (Fragment& fragment : fragments)
            fragment.texel = fragment.surface->LitTexel(fragment.values);
        for (const Fragment& fragment : fragments) {
            const Floats color = fragment.surface->Shade(fragment.point, fragment.values, fragment.texel);
            // The masks of a pixel's fragments do not overlap and their lanes are zero, so this
            // acts as a plain store. Solid surfaces come out with full alpha, whatever their
            // texture says.
            fragment.samples->content |= fragment.covered & All(Pack(Max(color, Opaque)));
        }
    }
}

VELMO_ALSO_FOR_WIDE_LANES
std::span<Tile::Fragment> Tile::TakeFragments(int row)
{
    Fragment* end = fragments_.data();
    // The fragments point into `surfaces_`, which no longer grows once shading has begun.
    const auto add = [&, surfaces = surfaces_.data()](Samples& samples, std::int32_t number, Ints covered,
                                                      Vector2 point) {
        end->surface = surfaces + number;
        end->samples = &samples;
        end->covered = covered;
        end++->point = point;
    };

    Vector2 pixel{0, static_cast<float>(row)};
    for (Samples& samples : Row(row)) {
        // Samples that no surface covers stay at zero, which is a clear pixel.
        const Ints numbers = std::exchange(samples.content, Ints{});
        if (!Any(numbers != numbers[0])) {
            if (numbers[0] != NoSurface)
                add(samples, numbers[0], All(-1), pixel + PixelCentre);
        } else {
            // Each triangle is shaded once, at a sample of its own: the pixel's centre may lie off its texture.
            Ints done = numbers == NoSurface;
#pragma GCC unroll 4
            for (int i = 0; i < SampleCount; ++i) {
                // Numbers 7, 7, `NoSurface` and 3 give two fragments: one for surface 7 at the
                // first sample, covering two, and one for surface 3 at the last.
                if (!done[i])
                    add(samples, numbers[i], numbers == numbers[i], pixel + Vector2{SampleX[i], SampleY[i]});
                done |= numbers == numbers[i];
            }
        }
        ++pixel.x;
    }
    return {fragments_.data(), end};
}

VELMO_ALSO_FOR_WIDE_LANES
void Tile::Blend(const Triangle& triangle)
{
    // Used only during this call, since a blended triangle goes straight into the samples and
    // needs no number.
    const Surface surface(triangle, Origin());
    const bool writesDepth = triangle.coat->material->blendWritesDepth;
    Scan(triangle, [&](int x, int y, Samples& samples, Ints visible, Floats depth) {
        if (!Any(visible))
            return;
        const Floats color = surface.ColorAt(CentreOf(x, y));
        for (int i = 0; i < SampleCount; ++i) {
            const Floats behind = Unpack(samples.content[i]);
            // Gives premultiplied colour. Over a clear sample, a red of 200 with alpha 128 leaves
            // a red of 100 and an alpha of 128.
            if (visible[i])
                samples.content[i] = Pack(behind + (Max(color, Opaque) - behind) * (color[Alpha] / 255));
        }
        // Without this, a later blended triangle is still drawn even where it lies behind this
        // one.
        if (writesDepth)
            samples.depth = visible ? depth : samples.depth;
    });
}

} // namespace velmo::software
