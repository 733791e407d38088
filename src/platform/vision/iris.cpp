/*
 * Finds the iris in a small cut-out of the eye that is scaled and turned so that the corners
 * always land on the same two places. The darkest region gives the centre, and comparing it with
 * the places on either side and the cheek below gives the contrast. The centre is then mapped back
 * to image pixels.
 */
#include "platform/vision/iris.h"

#include "platform/vision/window.h"

#include <numeric>

namespace velmo::vision {

namespace {

// The eye is cut out at a fixed size. All of these are in the cut's pixels.
constexpr int EyeWidth = 24;
// `Mean` checks no bounds, so these sizes must keep every sample inside the cut. The widest reach
// sideways is 17 + 7 + 7 + 1 = 32 of 34, and the cheek's lowest row is 19 + 2 = 21, the last one.
constexpr int MiddleX = 17;
constexpr int MiddleY = 9;
constexpr int CutWidth = 2 * MiddleX + 1;
constexpr int CutHeight = 22;
constexpr int ReachSideways = 7;
constexpr int ReachUp = 4;
constexpr int ReachDown = 2;
constexpr int IrisHalfWidth = 3;
constexpr int IrisHalfHeight = 2;
constexpr int WhiteDistance = 7;
constexpr int CheekY = 19;

/// Places up to this share of the eye's range of brightness above the darkest have a say in where the iris is.
constexpr float DarkShare = 0.3F;

float Mean(const GrayImage& cut, int x, int y, int halfWidth, int halfHeight)
{
    int sum = 0;
    for (int row = y - halfHeight; row <= y + halfHeight; ++row) {
        const auto first = cut.pixels.begin() + row * cut.width + x - halfWidth;
        sum = std::accumulate(first, first + 2 * halfWidth + 1, sum);
    }
    return static_cast<float>(sum) / ((2 * halfWidth + 1) * (2 * halfHeight + 1));
}

Vector2 DarkestPlace(const GrayImage& cut)
{
    struct Place {
        Vector2 at;
        float brightness;
    };
    std::vector<Place> places;
    for (int y = MiddleY - ReachUp; y <= MiddleY + ReachDown; ++y) {
        for (int x = MiddleX - ReachSideways; x <= MiddleX + ReachSideways; ++x)
            places.push_back({Vector2(x, y), Mean(cut, x, y, IrisHalfWidth, IrisHalfHeight)});
    }

    const auto [darkest, brightest] = std::ranges::minmax(places, {}, &Place::brightness);
    // Adding 1 keeps the limit above the darkest place even in a flat cut, so the weights never
    // sum to zero. With 40 and 139 the limit is 70: the darkest place weighs 30, one of 50 weighs
    // 20, and those from 70 up weigh nothing.
    const float limit = Lerp(darkest.brightness, brightest.brightness + 1, DarkShare);
    Vector2 sum;
    float weights = 0;
    for (const Place& place : places) {
        const float weight = std::max(0.0F, limit - place.brightness);
        sum = sum + place.at * weight;
        weights += weight;
    }
    return sum / weights;
}

} // namespace

Iris FindIris(const GrayImage& image, Vector2 leftCorner, Vector2 rightCorner)
{
    constexpr Vector2 middle{MiddleX, MiddleY};
    const Window eye{(leftCorner + rightCorner) / 2, (rightCorner - leftCorner) / EyeWidth};
    const Window window = eye.Inner(middle * -1, 1);
    const GrayImage cut = Resample(image, window, CutWidth, CutHeight);

    const Vector2 centre = DarkestPlace(cut);
    const int x = static_cast<int>(std::lround(centre.x));
    const int y = static_cast<int>(std::lround(centre.y)) + 1;
    const float white = (Mean(cut, x - WhiteDistance, y, 1, 1) + Mean(cut, x + WhiteDistance, y, 1, 1)) / 2;
    const float skin = Mean(cut, MiddleX, CheekY, EyeWidth / 3, 2);
    // The floor of 1 avoids dividing by zero in a black cut. White 150, iris 60 and skin 180 give
    // 90 / 180 = 0.5.
    const float contrast = (white - Mean(cut, x, y, IrisHalfWidth, 1)) / std::max({skin, white, 1.0F});
    return {window.ToImage(centre), (centre - middle) / EyeWidth, contrast};
}

} // namespace velmo::vision
