#include "tools/presets/portrait.h"

#include <optional>

#include <gtest/gtest.h>

namespace velmo::presets {
namespace {

constexpr Color Backdrop{0.2F, 0.4F, 0.6F};
constexpr Color Red{1, 0, 0};
constexpr Color Green{0, 1, 0};
constexpr Color Shade{0.5F, 0.5F, 0.5F};
/// Where the portrait looks: the middle of the face.
constexpr Vector3 FaceCentre{0, 1.35F, 0.1F};

/// A square of 20 cm across the middle of the picture, facing +z or, turned, -z, in one colour of the texture. Its
/// normal is the way it faces, unless one is given.
Part Square(float z, bool turned, int texel, bool doubleSided = false, std::optional<Vector3> normal = {})
{
    Mesh mesh;
    const float u = (static_cast<float>(texel) + 0.5F) / 2;
    for (const Vector2 corner : {Vector2{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}) {
        const Vector3 offset{corner.x * 0.1F, corner.y * 0.1F, z};
        mesh.vertices.push_back(
            {FaceCentre + offset, {u, 0.5F}, normal.value_or(Vector3{0, 0, turned ? -1.0F : 1.0F})});
    }
    mesh.triangles = turned ? std::vector<std::array<int, 3>>{{0, 2, 1}, {0, 3, 2}}
                            : std::vector<std::array<int, 3>>{{0, 1, 2}, {0, 2, 3}};
    return {{"Square", Shade, doubleSided}, std::move(mesh)};
}

std::array<int, 3> Middle(const Picture& picture)
{
    const std::uint8_t* pixel = &picture.rgba.at(4 * (picture.height / 2 * picture.width + picture.width / 2));
    return {pixel[0], pixel[1], pixel[2]};
}

std::array<int, 3> ToBytes(Color color)
{
    const auto byte = [](float value) { return static_cast<int>(std::lround(value * 255)); };
    return {byte(color.r), byte(color.g), byte(color.b)};
}

TEST(Portrait, ShowsTheNearestFrontOnTheBackdropAndShadesWhatTurnsFromTheLight)
{
    // The texture is red on the left and green on the right.
    const Picture texture{2, 1, {255, 0, 0, 255, 0, 255, 0, 255}};
    const struct {
        const char* what;
        std::vector<Part> parts;
        Color middle;
    } cases[]{
        {"front", {Square(0, false, 0)}, Red},
        {"nearer in front", {Square(0, false, 0), Square(0.02F, false, 1)}, Green},
        {"nearer behind", {Square(0.02F, false, 1), Square(0, false, 0)}, Green},
        {"back", {Square(0, true, 0)}, Backdrop},
        {"back of a double-sided part", {Square(0, true, 0, true)}, Red},
        {"turned from the light, which is on the left", {Square(0, false, 0, false, RightAxis)}, {Shade.r, 0, 0}},
    };
    for (const auto& [what, parts, middle] : cases) {
        SCOPED_TRACE(what);
        const Picture portrait = RenderPortrait({Skeleton(1, {0.03F, 1.45F, 0.1F}), texture, parts, {}}, Backdrop);
        const std::array<int, 3> expected = ToBytes(middle);
        for (std::size_t channel = 0; channel < expected.size(); ++channel) {
            if (middle == Backdrop)
                EXPECT_GE(Middle(portrait)[channel], expected[channel]) << "the backdrop only brightens";
            else
                EXPECT_NEAR(Middle(portrait)[channel], expected[channel], 3);
        }
        EXPECT_EQ(std::vector(portrait.rgba.begin(), portrait.rgba.begin() + 4), (Bytes{51, 102, 153, 255}));
    }
}

} // namespace
} // namespace velmo::presets
