/*
 * Draws small scenes and checks single pixels of the result. The RendererTest cases run once with
 * the software renderer and once with OpenGL, through a function that turns a Shot into a Picture,
 * so one set of expectations holds for both. Further tests feed the software renderer extreme
 * geometry and check where CameraView puts a camera's picture in a window. The orthographic cases
 * have 32 pixels to the metre: the point (x, y) falls on column 32 + 32x and row 32 - 32y.
 */
#include "platform/render/gl/camera_view.h"
#include "platform/render/gl/gl_renderer.h"
#include "platform/render/line_renderer.h"
#include "platform/render/primitives.h"
#include "platform/render/software/software_renderer.h"
#include "platform/scene/world.h"
#include "support/qt_application.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QQuickWindow>
#include <gmock/gmock.h>

namespace velmo {

inline testing::Environment* const qtOfTheProcess = test::AddQtApplication<QGuiApplication>("test-render");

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

Picture DrawOnTheProcessor(const Shot& shot)
{
    return SoftwareRenderer().DrawPicture(shot, Size, Size);
}

Picture DrawWithOpenGl(const Shot& shot)
{
    // The order of these objects matters at the end too: the reader and the renderer are destroyed
    // before the context that holds their OpenGL objects.
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    if (!context.create() || !context.makeCurrent(&surface))
        throw std::runtime_error("no OpenGL");
    GlRenderer renderer;
    renderer.Draw(shot, {Size, Size});

    QOpenGLFramebufferObject reader(Size, Size);
    reader.bind();
    QOpenGLFunctions& gl = *context.functions();
    // Makes toImage read the renderer's texture in place of the reader's own. Without flipping,
    // the texture's first row becomes row 0, which At takes for the top. RGBA8888 holds colours
    // that are not multiplied by alpha.
    gl.glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, renderer.TextureId(), 0);
    const QImage image = reader.toImage(false).convertToFormat(QImage::Format_RGBA8888);
    return {Size, Size, Bytes(image.constBits(), image.constBits() + image.sizeInBytes())};
}

/// Both renderers must draw the same.
struct RendererTest : testing::TestWithParam<Picture (*)(const Shot&)> {
    Picture picture;

    /// The default view is two metres wide.
    void Draw(std::vector<PosedMesh> meshes, Lens lens = {.orthographic = true})
    {
        picture = GetParam()({lens, std::move(meshes)});
    }

    std::array<int, 4> At(int x, int y) const
    {
        const std::uint8_t* pixel = &picture.rgba.at(4 * (y * Size + x));
        return {pixel[0], pixel[1], pixel[2], pixel[3]};
    }
};

TEST_P(RendererTest, DrawsNearOverFarAndBlendsInAnyOrderOnAClearGround)
{
    // The half-clear square is the nearest but comes first in the list, and red comes before the
    // blue behind it, so drawing in plain list order would give other colours. At (24, 24) half of
    // green over blue makes (0, 128, 128); at (24, 40), over nothing, green stays 255 and alpha is
    // 128.
    Draw({Square(Unlit({{0, 1, 0, 0.5F}}, Material::Alpha::Blend), {0, 0, 1}), Square(Unlit({Red}), {0.5F, 0.5F, 2}),
          Square(Unlit({Blue}), {0, 0.5F, 3})});
    EXPECT_THAT(At(40, 8), IsColor(255, 0, 0, 255));
    EXPECT_THAT(At(24, 8), IsColor(0, 0, 255, 255));
    EXPECT_THAT(At(24, 24), IsColor(0, 128, 128, 255));
    EXPECT_THAT(At(24, 40), IsColor(0, 255, 0, 128));
    EXPECT_EQ(At(4, 60)[3], 0);
}

TEST_P(RendererTest, ShowsTexturesUprightAndCutsOutTheirClearParts)
{
    const Picture redOverClear{1, 2, {255, 0, 0, 255, 255, 0, 0, 0}};
    Draw({Square(Unlit({{}, TextureOf(EncodePng(redOverClear))}, Material::Alpha::Cutout), {0, 0, 1})});
    EXPECT_THAT(At(32, 20), IsColor(255, 0, 0, 255));
    EXPECT_EQ(At(32, 44)[3], 0);

    std::string error;
    log::Log log{false, [&](log::Level, std::string_view line) { error += line; }};
    log::Redirect(&log);
    // Three bytes are no picture, so the square falls back to its plain colour and the log names
    // the file.
    Draw({Square(Unlit({Blue, TextureOf({1, 2, 3})}), {0, 0, 1})});
    // The log is a local, so it has to be detached before the test ends.
    log::Redirect(nullptr);
    EXPECT_THAT(At(32, 32), IsColor(0, 0, 255, 255));
    EXPECT_THAT(error, testing::HasSubstr("doll.vrm"));
}

TEST_P(RendererTest, ShadesTheSideAwayFromTheLightAndHidesBacks)
{
    Material toon{.lit = {Red}, .shade = {Blue}, .shadeEnd = 0.4F, .litStart = 0.5F};
    // The cosines to the light, about 0.82 facing the camera and 0.10 turned by 60 degrees, lie on
    // either side of the ramp from 0.4 to 0.5. The third square shows its back and leaves its
    // quarter clear.
    Draw({Square(toon, {-0.5F, 0.5F, 2}), Square(toon, {0.5F, 0.5F, 2}, {0, -60, 0}),
          Square(toon, {-0.5F, -0.5F, 2}, {0, 180, 0})});
    EXPECT_THAT(At(16, 16), IsColor(255, 0, 0, 255));
    EXPECT_THAT(At(48, 16), IsColor(0, 0, 255, 255));
    EXPECT_EQ(At(16, 48)[3], 0);

    toon.cull = Material::Cull::None;
    // Seen from behind, the surface must be lit as if its normal faced the camera; with the normal
    // as stored, the cosine would be about -0.82 and the square blue.
    Draw({Square(toon, {0, 0, 2}, {0, 180, 0})});
    EXPECT_THAT(At(32, 32), IsColor(255, 0, 0, 255));
}

TEST_P(RendererTest, LightsAPhysicalSurfaceByItsCosineAndAMetalMostlyByTheLight)
{
    // Facing the camera, a square is at 35 degrees to the light; turned, at 84.
    Material plastic;
    plastic.SetPhysicalPaint({Red}, 0, 1);
    Material metal;
    metal.SetPhysicalPaint({Red}, 1, 1);
    Material polishedMetal;
    polishedMetal.SetPhysicalPaint({Red}, 1, 0);
    Draw({Square(plastic, {-0.5F, 0.5F, 2}), Square(plastic, {0.5F, 0.5F, 2}, {0, -60, 0}),
          Square(metal, {-0.5F, -0.5F, 2}), Square(metal, {0.5F, -0.5F, 2}, {0, -60, 0})});
    const int plasticFacing = At(16, 16)[0];
    const int plasticTurned = At(48, 16)[0];
    const int metalFacing = At(16, 48)[0];
    const int metalTurned = At(48, 48)[0];
    EXPECT_GT(plasticFacing, 225);
    EXPECT_GT(metalFacing, 225);
    EXPECT_THAT(plasticTurned, testing::AllOf(testing::Gt(100), testing::Lt(150)));
    EXPECT_LT(metalTurned, plasticTurned / 2);
    // The paint is pure red, so a highlight in the light's own colour would show up in green and
    // blue.
    for (const auto& [x, y] : {std::pair{16, 16}, {48, 16}, {16, 48}, {48, 48}})
        EXPECT_EQ(At(x, y)[1] + At(x, y)[2], 0) << x << ", " << y;

    Draw({Square(polishedMetal, {0, 0, 2})});
    EXPECT_LT(At(32, 32)[0], metalFacing / 3) << "its bright part lies nearer to the light";
}

TEST_P(RendererTest, SmoothsSlantedEdges)
{
    Draw({Square(Unlit({Red}), {0, 0, 1}, {0, 0, 12})});
    int partlyCovered = 0;
    // Counts alpha from 29 to 227. Unsmoothed edges would leave only 0 and 255, which are 128 and
    // 127 away from the middle. The outline is 128 pixels long.
    for (int i = 0; i < Size * Size; ++i)
        partlyCovered += std::abs(At(i % Size, i / Size)[3] - 128) < 100;
    EXPECT_GT(partlyCovered, 60);
}

TEST_P(RendererTest, RepeatsTexturesInTruePerspectiveAndSkipsWhatCannotBeProjected)
{
    // The floor runs from 0.5 to 1.5 m ahead. Its colours change half way, at 1 m, which is row 44.8.
    const Picture redOverBlue{1, 8, {255, 0, 0,   255, 255, 0, 0,   255, 255, 0, 0,   255, 255, 0, 0,   255,
                                     0,   0, 255, 255, 0,   0, 255, 255, 0,   0, 255, 255, 0,   0, 255, 255}};
    Material floor = Unlit(
        {{}, std::make_shared<const Texture>(Texture{"", std::make_shared<const Bytes>(EncodePng(redOverBlue))})});
    // Shifts the texture by three whole repeats, which changes nothing unless its edge is clamped,
    // when one colour would cover the floor.
    floor.uvOffset = {0, -3};
    // This square is so near that it would fill the picture, were it drawn in spite of its NaN;
    // the one behind the camera would cover the centre too. That is why (32, 30) has to stay
    // clear.
    PosedMesh broken = Square(Unlit({}), {0, 0, 0.2F});
    broken.joints[0].x.x = std::nanf("");

    Draw({Square(floor, {0, -0.4F, 1}, {90, 0, 0}), Square(Unlit({}), {0, 0, -1}, {0, 180, 0}), broken},
         {.fieldOfView = 90});
    EXPECT_THAT(At(32, 42), IsColor(255, 0, 0, 255));
    // The floor spans rows 40.5 to 57.6. Interpolating without depth would put the change at their
    // middle, 49.1, and leave row 47 red.
    EXPECT_THAT(At(32, 47), IsColor(0, 0, 255, 255));
    EXPECT_EQ(At(32, 30)[3], 0);
}

TEST_P(RendererTest, DrawsTheOutsideOfShapesAndLinesBetweenTheirEnds)
{
    World world(1);
    const World::Scope scope(world);
    SceneObject& stage = world.Root().AddChild("Stage");
    AddShape(stage, "Ball", MakeSphere(Unlit({Red}))).GetTransform().localPosition = {-0.5F, 0.5F, 2};
    auto& line = stage.AddComponent<LineRenderer>();
    line.SetMaterial(Unlit({Blue}));
    line.start = {0.5F, -0.5F, 2};
    line.end = {-0.5F, 0.5F, 2};
    line.width = 0.2F;

    Draw(stage.AddComponent<Camera>().Capture().meshes);
    EXPECT_THAT(At(18, 18), IsColor(255, 0, 0, 255)) << "the line ends inside the ball";
    EXPECT_THAT(At(2, 16), IsColor(255, 0, 0, 255));
    EXPECT_EQ(At(2, 2)[3], 0);
    // The line is 6.4 pixels wide and runs from (48, 48) to (16, 16). The point (51, 51) is past
    // its end, and (44, 36) is 5.7 pixels off its axis.
    EXPECT_THAT(At(45, 45), IsColor(0, 0, 255, 255));
    EXPECT_EQ(At(51, 51)[3], 0);
    EXPECT_EQ(At(44, 36)[3], 0);
}

INSTANTIATE_TEST_SUITE_P(, RendererTest, testing::Values(DrawOnTheProcessor, DrawWithOpenGl),
                         [](const auto& info) { return info.index == 0 ? "Processor" : "OpenGl"; });

// Files may hold any finite number. The sanitizers judge this one.
TEST(SoftwareRendererTest, StaysWithinItsMemoryWhateverTheGeometry)
{
    Random random(1);
    const auto wild = [&] {
        // About a quarter of the numbers are scaled by up to 10 to the 38th either way, near the
        // limits of a float; the rest stay between -1 and 1.
        return random.Between(-1, 1) * std::pow(10.0F, random.Below(4) == 0 ? random.Between(-38, 38) : 0);
    };
    const auto texture = TextureOf(EncodePng({3, 5, Bytes(60, 200)}));
    SoftwareRenderer renderer;
    for (int round = 0; round < 200; ++round) {
        Material material = Unlit({Red, texture}, static_cast<Material::Alpha>(round % 3));
        material.cull = Material::Cull::None;
        Mesh mesh{.submeshes = {{0, 60, material}}};
        for (std::uint32_t i = 0; i < 60; ++i) {
            mesh.vertices.push_back({{wild(), wild(), 1 + wild()}, {wild(), wild(), wild()}});
            mesh.paints.push_back({{wild(), wild()}, Blue});
            mesh.influences.emplace_back();
            mesh.indices.push_back(i);
        }
        const int width = 1 + random.Below(150);
        const Shot shot{{.orthographic = round % 2 == 0},
                        {{std::make_shared<const Mesh>(std::move(mesh)), {Affine{}}}}};
        EXPECT_LE(renderer.Draw(shot, width, 1 + random.Below(80)).right, width);
    }
}

TEST(CameraViewTest, ShowsTheCamerasPictureOverTheWindowAndFollowsItsTargetTexture)
{
    World world;
    const World::Scope scope(world);
    auto& camera = world.Root().AddChild("Camera").AddComponent<Camera>();
    camera.lens.orthographic = true;
    SceneObject& square = world.Root().AddChild("Square");
    square.AddComponent<MeshRenderer>().mesh = Square(Unlit({Red}), {}).mesh;

    QQuickWindow window;
    window.resize(200, 100);
    CameraView view(window.contentItem());
    view.setSize({200, 100});
    window.show();
    while (!window.isExposed())
        QCoreApplication::processEvents();
    // Gives the bounds of the red pixels as x, y, width and height; with no red at all the width
    // is 0. The view is 2 m high, so 50 pixels to the metre: a square at (0.5, 0.5) covers columns
    // 100 to 150 and rows 0 to 50.
    const auto redPixels = [&](Vector3 position) {
        square.transform.localPosition = position;
        view.Show(camera);
        const QImage image = window.grabWindow();
        QRect red;
        for (int i = 0; i < image.width() * image.height(); ++i) {
            if (const QPoint point(i % image.width(), i / image.width()); image.pixelColor(point).green() < 128)
                red |= QRect(point, point);
        }
        return std::array{red.x(), red.y(), red.width(), red.height()};
    };

    EXPECT_THAT(redPixels({0.5F, 0.5F, 1}), testing::ElementsAre(100, 0, 50, 50));
    EXPECT_THAT(redPixels({-1.5F, -0.5F, 1}), testing::ElementsAre(0, 50, 50, 50));
    // A square target is shown 100 pixels wide in the middle of the window, from column 50. The
    // left half of the red square falls outside it, which leaves 25 columns.
    camera.targetTexture = std::make_shared<RenderTexture>(RenderTexture{40, 40});
    EXPECT_THAT(redPixels({-1, -0.5F, 1}), testing::ElementsAre(50, 50, 25, 50));
    EXPECT_EQ(camera.WorldToScreenPoint({-1, 1, 1}), (Vector3{50, 0, 1}));
    camera.Object().SetActive(false);
    EXPECT_EQ(redPixels({0, 0, 1})[2], 0);
}

} // namespace
} // namespace velmo
