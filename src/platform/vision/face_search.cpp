#include "platform/vision/face_search.h"

namespace velmo::vision {

namespace {

/// A part of the picture, in shares of its width and height, and the length that its longer edge is scaled to.
struct Area {
    Vector2 corner;
    float share;
    float edge;
};

constexpr Area LargeFaces{{0, 0}, 1, 480};
constexpr Area SmallFaces[] = {
    {{0, 0}, 1, 1280}, {{0.225F, 0.225F}, 0.55F, 1280}, {{0, 0}, 0.55F, 1280},         {{0.45F, 0}, 0.55F, 1280},
    {{0, 0}, 1, 1280}, {{0, 0.45F}, 0.55F, 1280},       {{0.45F, 0.45F}, 0.55F, 1280},
};

/// Enlarging further shows no more detail.
constexpr float MaxZoom = 2.5F;
/// A little lenient, for heads that are turned away. The follower has the last word.
constexpr float MinScore = -0.2F;

std::optional<Window> FindIn(const Area& area, FaceModels& models, const GrayImage& image)
{
    const Vector2 size = Vector2{static_cast<float>(image.width), static_cast<float>(image.height)};
    const float zoom = std::min(MaxZoom, area.edge / (area.share * std::max(size.x, size.y)));
    const Window window = Window{}.Inner({area.corner.x * size.x, area.corner.y * size.y}, zoom);
    const Vector2 scaled = size * (area.share * zoom);
    const GrayImage part = Resample(image, window, static_cast<int>(scaled.x) + 1, static_cast<int>(scaled.y) + 1);

    const std::vector<Detection> faces = models.Detect(part, MinScore);
    if (faces.empty())
        return std::nullopt;
    // The user sits nearer than whoever passes behind, but a doubtful face never wins over a clear one.
    const auto rank = [](const Detection& face) { return std::pair(face.score > 0, face.square.size); };
    const Square square = std::ranges::max(faces, {}, rank).square;
    return window.Inner(square.corner, 1 / square.size);
}

} // namespace

std::optional<Window> FaceSearch::Find(FaceModels& models, const GrayImage& image)
{
    if (const std::optional<Window> box = FindIn(LargeFaces, models, image))
        return box;
    const std::optional<Window> box = FindIn(SmallFaces[turn_ % std::size(SmallFaces)], models, image);
    if (!box)
        ++turn_;
    return box;
}

} // namespace velmo::vision
