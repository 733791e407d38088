#include "platform/render/gl/offscreen_renderer.h"
#include "platform/scene/log.h"

#include <gmock/gmock.h>

namespace velmo {
namespace {

constexpr int Size = 64;
constexpr Color Red{1, 0, 0, 1};
constexpr Color Blue{0, 0, 1, 1};

MATCHER_P4(IsColor, r, g, b, a, "")
{
    return std::max({std::abs(arg[0] - r), std::abs(arg[1] - g), std::abs(arg[2] - b), std::abs(arg[3] - a)}) <= 3;
}

Material Unlit(const Paint& paint, Material::Alpha alpha = Material::Alpha::Opaque)
{
    return {.lit = paint, .shade = paint, .alpha = alpha};
}

/// A square of one metre that faces the camera, unless it is turned.
PosedMesh Square(const Material& material, Vector3 centre, Vector3 angles = {})
{
    Mesh mesh;
    for (const Vector2 uv : {Vector2{0, 1}, {1, 1}, {1, 0}, {0, 0}}) {
        mesh.vertices.push_back({{uv.x - 0.5F, 0.5F - uv.y, 0}, -ForwardAxis});
        mesh.paints.push_back({uv});
    }
    mesh.influences.resize(4);
    mesh.indices = {0, 1, 2, 0, 2, 3};
    mesh.submeshes = {{0, 6, material}};
    return {std::make_shared<const Mesh>(std::move(mesh)), {Affine::From(centre, Quaternion::FromEuler(angles))}};
}

std::shared_ptr<const Texture> TextureOf(Bytes file)
{
    return std::make_shared<const Texture>(Texture{"doll.vrm", std::make_shared<const Bytes>(std::move(file)),
                                                   Texture::Wrap::Clamp, Texture::Wrap::Clamp});
}

struct RendererTest : testing::Test {
    OffscreenRenderer renderer;
    Picture picture;

    /// The view is two metres wide.
    void Draw(std::vector<PosedMesh> meshes)
    {
        picture = renderer.Draw({{.orthographic = true}, std::move(meshes)}, Size, Size);
    }

    std::array<int, 4> At(int x, int y) const
    {
        const std::uint8_t* pixel = &picture.rgba.at(4 * (y * Size + x));
        return {pixel[0], pixel[1], pixel[2], pixel[3]};
    }
};

TEST_F(RendererTest, DrawsNearOverFarAndBlendsInAnyOrderOnAClearGround)
{
    Draw({Square(Unlit({{0, 1, 0, 0.5F}}, Material::Alpha::Blend), {0, 0, 1}), Square(Unlit({Red}), {0.5F, 0.5F, 2}),
          Square(Unlit({Blue}), {0, 0.5F, 3})});
    EXPECT_THAT(At(40, 8), IsColor(255, 0, 0, 255));
    EXPECT_THAT(At(24, 8), IsColor(0, 0, 255, 255));
    EXPECT_THAT(At(24, 24), IsColor(0, 128, 128, 255));
    EXPECT_THAT(At(24, 40), IsColor(0, 255, 0, 128));
    EXPECT_EQ(At(4, 60)[3], 0);

    Draw({Square(Unlit({Red}), {-0.5F, -0.5F, 2})});
    EXPECT_EQ(At(40, 8)[3], 0) << "nothing is left of the last picture";
}

TEST_F(RendererTest, ShowsTexturesUprightAndCutsOutTheirClearParts)
{
    const Picture redOverClear{1, 2, {255, 0, 0, 255, 255, 0, 0, 0}};
    Draw({Square(Unlit({{}, TextureOf(EncodePng(redOverClear))}, Material::Alpha::Cutout), {0, 0, 1})});
    EXPECT_THAT(At(32, 20), IsColor(255, 0, 0, 255));
    EXPECT_EQ(At(32, 44)[3], 0);

    std::string error;
    log::Log log{false, [&](log::Level, std::string_view line) { error += line; }};
    log::Redirect(&log);
    Draw({Square(Unlit({Blue, TextureOf({1, 2, 3})}), {0, 0, 1})});
    log::Redirect(nullptr);
    EXPECT_THAT(At(32, 32), IsColor(0, 0, 255, 255));
    EXPECT_THAT(error, testing::HasSubstr("doll.vrm"));
}

TEST_F(RendererTest, ShadesTheSideAwayFromTheLightAndHidesBacks)
{
    Material toon{.lit = {Red}, .shade = {Blue}, .shadeEnd = 0.4F, .litStart = 0.5F};
    Draw({Square(toon, {-0.5F, 0.5F, 2}), Square(toon, {0.5F, 0.5F, 2}, {0, -60, 0}),
          Square(toon, {-0.5F, -0.5F, 2}, {0, 180, 0})});
    EXPECT_THAT(At(16, 16), IsColor(255, 0, 0, 255));
    EXPECT_THAT(At(48, 16), IsColor(0, 0, 255, 255));
    EXPECT_EQ(At(16, 48)[3], 0);

    toon.cull = Material::Cull::None;
    Draw({Square(toon, {0, 0, 2}, {0, 180, 0})});
    EXPECT_THAT(At(32, 32), IsColor(255, 0, 0, 255));
}

TEST_F(RendererTest, SmoothsSlantedEdges)
{
    Draw({Square(Unlit({Red}), {0, 0, 1}, {0, 0, 12})});
    int partlyCovered = 0;
    for (int i = 0; i < Size * Size; ++i)
        partlyCovered += std::abs(At(i % Size, i / Size)[3] - 128) < 100;
    EXPECT_GT(partlyCovered, 60);
}

TEST_F(RendererTest, DrawsASurfaceThatReachesBehindAPerspectiveCamera)
{
    picture = renderer.Draw({{.fieldOfView = 90}, {Square(Unlit({Red}), {0, -0.1F, 0}, {90, 0, 0})}}, Size, Size);
    EXPECT_THAT(At(32, 60), IsColor(255, 0, 0, 255));
    EXPECT_EQ(At(32, 30)[3], 0);
}

} // namespace
} // namespace velmo
