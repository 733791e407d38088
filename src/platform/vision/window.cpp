/*
 * Converts points between an image and a window, fits a window to pairs of points, and samples an
 * image through one. Turning and scaling are both held in the single vector `step`, so `FromImage`
 * and `FitWindow` can undo or measure them with the same product, `AlongAndAcross`. `Resample`
 * goes from each pixel of the result back to the image and averages `Bilinear` samples there.
 */
#include "platform/vision/window.h"

#include <numeric>

namespace velmo::vision {

namespace {

// Bounds the work at 16 samples a pixel; steps longer than about 8 image pixels are smoothed less
// fully.
constexpr int MaxSamplesPerAxis = 4;

Vector2 Centre(std::span<const Vector2> points)
{
    return std::accumulate(points.begin(), points.end(), Vector2{}) / static_cast<float>(points.size());
}

/// `v` measured along `axis` and across it, times the length of `axis`.
Vector2 AlongAndAcross(Vector2 v, Vector2 axis)
{
    return {v.x * axis.x + v.y * axis.y, v.y * axis.x - v.x * axis.y};
}

float Bilinear(const GrayImage& image, Vector2 at)
{
    // The clamp repeats the edge and needs an image of at least one pixel each way.
    const float x = std::clamp(at.x, 0.0F, static_cast<float>(image.width - 1));
    const float y = std::clamp(at.y, 0.0F, static_cast<float>(image.height - 1));
    const int column = static_cast<int>(x);
    const int row = static_cast<int>(y);
    // In the last column the pixel is its own right neighbour, so nothing is read past the row;
    // `lower` does the same for the last row.
    const int right = column + 1 < image.width ? 1 : 0;
    const std::uint8_t* upper = image.pixels.data() + static_cast<std::ptrdiff_t>(row) * image.width + column;
    const std::uint8_t* lower = row + 1 < image.height ? upper + image.width : upper;
    const float above = upper[0] + (upper[right] - upper[0]) * (x - column);
    const float below = lower[0] + (lower[right] - lower[0]) * (x - column);
    return above + (below - above) * (y - row);
}

} // namespace

Vector2 Window::FromImage(Vector2 point) const
{
    // The product carries the step's length twice, hence the square. With a step of (0, 2), a
    // point 2 below the origin gives (4, 0) / 4 = (1, 0). The step must not be zero.
    return AlongAndAcross(point - origin, step) / (step.x * step.x + step.y * step.y);
}

Window FitWindow(std::span<const Vector2> from, std::span<const Vector2> to)
{
    const Vector2 fromCentre = Centre(from);
    const Vector2 toCentre = Centre(to);
    Vector2 sum;
    float spread = 0;
    // Least squares about the two centres. Points at x = -1 and 1 going to -2 and 2 give a sum of
    // (4, 0) and a spread of 2, so a step of (2, 0). The points in `from` must not all coincide,
    // or the spread is zero.
    for (std::size_t i = 0; i < from.size(); ++i) {
        const Vector2 arm = from[i] - fromCentre;
        sum = sum + AlongAndAcross(to[i] - toCentre, arm);
        spread += arm.x * arm.x + arm.y * arm.y;
    }
    // The fitted step applies to points measured from `fromCentre`; moving the origin back by it
    // lets the window take them as they are.
    return Window{toCentre, sum / spread}.Inner(fromCentre * -1, 1);
}

GrayImage Resample(const GrayImage& image, const Window& window, int width, int height)
{
    // One bilinear sample already spans up to two pixels.
    const int samples = std::clamp(static_cast<int>(Length(window.step) / 2 + 0.99F), 1, MaxSamplesPerAxis);
    // The centres of equal cells within one pixel: two samples an axis lie at -0.25 and 0.25.
    std::vector<Vector2> offsets;
    for (int y = 0; y < samples; ++y) {
        for (int x = 0; x < samples; ++x)
            offsets.push_back({(x + 0.5F) / samples - 0.5F, (y + 0.5F) / samples - 0.5F});
    }

    GrayImage result{width, height, Bytes(static_cast<std::size_t>(width) * height)};
    std::uint8_t* pixel = result.pixels.data();
    const float share = 1.0F / offsets.size();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            float sum = 0;
            for (const Vector2 offset : offsets)
                sum += Bilinear(image, window.ToImage({x + offset.x, y + offset.y}));
            // The mean lies in [0, 255], where adding a half and truncating rounds to nearest without a call per pixel.
            *pixel++ = static_cast<std::uint8_t>(sum * share + 0.5F); // NOLINT(bugprone-incorrect-roundings)
        }
    }
    return result;
}

} // namespace velmo::vision
