/*
 * Makes altered copies of a grey picture by going backwards: for each pixel of the result it works
 * out which pixel of the source to show there. The changes to the face share `Repaint`, either
 * directly or through `Push`, and use fixed positions in the portrait. They can be chained, but
 * have to come before `Move`, which shifts the face away from those positions. Offsets have y
 * pointing down, as the rows do.
 */
#include "faces/retouch.h"

#include "platform/vision/window.h"

#include <random>

namespace velmo::test {

namespace {

using namespace vision;

// Where things are in the portrait, by `Side`.
constexpr Vector2 Eyes[] = {{574, 291}, {714, 299}};
constexpr Vector2 Brows[] = {{578, 252}, {722, 262}};
constexpr Vector2 MouthCorners[] = {{568, 417}, {708, 424}};
constexpr Vector2 Mouth{638, 444};

/// Sets each pixel within `reach` of `centre` to what `paint` gives for its offset.
template <class Paint>
GrayImage Repaint(const GrayImage& image, Vector2 centre, int reach, Paint paint)
{
    // `paint` reads the untouched image while the copy is written, so a pixel that has moved is
    // not moved again. The whole square must lie inside the picture, since `at` checks the index
    // but not the column.
    GrayImage result = image;
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x)
            result.pixels.at(static_cast<int>(centre.y + y) * image.width + static_cast<int>(centre.x + x)) =
                paint(Vector2(x, y));
    }
    return result;
}

std::uint8_t At(const GrayImage& image, Vector2 point)
{
    return image.pixels.at(std::lround(point.y) * image.width + std::lround(point.x));
}

/// Pushes the picture as a finger would push wet paint.
GrayImage Push(const GrayImage& image, Vector2 from, Vector2 move, Vector2 radius)
{
    // At offset 0 the exponential is 1, so `to` shows what was at `from`. At three radii it is
    // exp(-9), about 0.0001, so the square's border leaves no seam.
    const Vector2 to = from + move;
    return Repaint(image, to, static_cast<int>(3 * std::max(radius.x, radius.y)), [&](Vector2 offset) {
        const float distance = Length(Vector2{offset.x / radius.x, offset.y / radius.y});
        return At(image, to + offset - move * std::exp(-distance * distance));
    });
}

/// 1 in the middle, falling along a parabola to 0 at `halfWidth`.
float Arch(float x, float halfWidth)
{
    // Half way out it is still 0.75. Without the max it would go negative beyond `halfWidth`, and
    // the square root in `OpenMouth` would fail.
    return std::max(0.0F, 1 - x * x / (halfWidth * halfWidth));
}

} // namespace

GrayImage CloseEye(GrayImage portrait, Side side)
{
    // Rows above the fold stay as they are. In the middle of the eye the upper lid is at -10 and
    // the lower at 11, a drop of 21. Rows 6 to 11 then show rows -15 to -10, the lashes, and rows
    // -26 to 6 stretch the skin from -26 to -15. From 34 pixels aside both lids are at 2, so
    // nothing moves there.
    constexpr float fold = -26;
    return Repaint(portrait, Eyes[side], 36, [&](Vector2 offset) {
        const float upperLid = 2 - 12 * Arch(offset.x, 34);
        const float lowerLid = 2 + 9 * Arch(offset.x, 34);
        if (offset.y > fold && offset.y < lowerLid) {
            // The skin above the lashes is stretched; the lashes keep their thickness.
            constexpr float lashes = 5;
            const float drop = lowerLid - upperLid;
            offset.y -= drop * Clamp01((offset.y - fold) / (lowerLid - lashes - fold));
        }
        return At(portrait, Eyes[side] + offset);
    });
}

GrayImage OpenMouth(const GrayImage& portrait)
{
    // `below` is the distance under the line where the lips meet. That line tilts by 0.05 with the
    // head and rises by 22 towards the corners, 70 pixels aside.
    constexpr float drop = 40;
    constexpr std::uint8_t dark = 30;
    return Repaint(portrait, Mouth, 200, [&](Vector2 offset) {
        const float below = offset.y - 0.05F * offset.x + 22 * (1 - Arch(offset.x, 70));
        // The root of a parabola makes half an ellipse: 40 pixels deep in the middle and closed at
        // 66 aside.
        const float gap = drop * std::sqrt(Arch(offset.x, 66));
        if (below > 0 && below < gap)
            return dark;
        // The skin beside the gap has to move less than the jaw. At 66 aside the shift is 0 at the
        // lip line and 34 at 90 pixels below it; in the middle it is 40 in both places, so the
        // lower lip comes to lie right under the gap.
        const float shift = below > 0 ? Lerp(gap, drop * Arch(offset.x, 170), below / 90) : 0;
        return At(portrait, Mouth + offset - Vector2{0, shift});
    });
}

GrayImage RaiseBrows(GrayImage portrait, float pixels)
{
    // Up is a smaller y, hence the minus.
    for (const Vector2 brow : Brows)
        portrait = Push(portrait, brow, {0, -pixels}, {70, 24});
    return portrait;
}

GrayImage MoveMouthCorners(GrayImage portrait, float outwards, float up)
{
    // Her right is on the picture's left, so outwards is a smaller x on that side. The second push
    // works on the result of the first.
    for (const Side side : BothSides)
        portrait = Push(portrait, MouthCorners[side], {side == Right ? -outwards : outwards, -up}, {40, 45});
    return portrait;
}

GrayImage LookRight(GrayImage portrait, float pixels)
{
    for (const Vector2 eye : Eyes)
        portrait = Push(portrait, eye, {-pixels, 0}, {20, 12});
    return portrait;
}

GrayImage Move(const GrayImage& image, Vector2 shift, float scale, float degrees)
{
    // The window describes where the result's pixels lie in the source, so the scale divides: at
    // scale 2 without a turn, a step is half a source pixel. The source's middle lands on `middle
    // + shift`, so the first corner lies that far back from it.
    const Vector2 middle = Vector2(image.width, image.height) / 2;
    const Vector2 step = Vector2{std::cos(degrees * DegreesToRadians), -std::sin(degrees * DegreesToRadians)} / scale;
    return Resample(image, Window{middle, step}.Inner((middle + shift) * -1, 1), image.width, image.height);
}

GrayImage AddNoise(GrayImage image, unsigned seed)
{
    // The generator replaces a seed of 0 by 1, so without the addition seeds 0 and 1 would give
    // the same noise.
    std::minstd_rand random(seed + 1);
    std::normal_distribution<float> noise(0, 5);
    // The cast cuts off the fraction, so 0.5 is added to round: 100 with noise of 1.7 gives 102.
    // Clamping comes before the cast, as a value beyond a byte cannot be converted.
    for (std::uint8_t& pixel : image.pixels)
        pixel = static_cast<std::uint8_t>(std::clamp(pixel + noise(random) + 0.5F, 0.0F, 255.0F));
    return image;
}

} // namespace velmo::test
