// The cost of a frame with four moving avatars in a 1280 x 720 window, against that of the same window when empty.
// With an argument, the last frame is also saved there as a picture.

#include "platform/avatar/blend_shape_proxy.h"
#include "platform/avatar/body_solver.h"
#include "platform/avatar/build_avatar.h"
#include "platform/avatar/vrm/vrm_reader.h"
#include "platform/render/gl/camera_view.h"
#include "platform/scene/world.h"
#include "support/figure.h"

#include <QGuiApplication>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>

namespace {

using namespace velmo;

constexpr QSize WindowSize{1280, 720};
constexpr int AvatarCount = 4;
constexpr float SeatSpacing = 0.5F;
constexpr float HeadHeight = 1.3F;
constexpr int Rounds = 25;
constexpr int FramesPerRound = 20;

/// The avatars side by side from the waist up, filling the picture's width, all talking and turning their heads.
class Stage {
public:
    Stage()
    {
        const std::vector<Path> files = ResourceFiles("avatars");
        for (int seat = 0; seat < AvatarCount; ++seat)
            AddAvatar(files.at(seat), (static_cast<float>(seat) - (AvatarCount - 1) / 2.0F) * SeatSpacing);
        camera.lens.fieldOfView = 32;
        camera.GetTransform().localPosition = {0, HeadHeight, 2};
        camera.GetTransform().SetLocalEulerAngles({0, 180, 0});
    }

    void Step()
    {
        const auto wave = static_cast<float>(std::sin(world.Time() * 3));
        headTarget.SetLocalEulerAngles({0, 25 * wave, 0});
        for (const auto& face : faces_)
            face->SetValues({{BlendShapePreset::A, std::abs(wave)}, {BlendShapePreset::Blink, wave}});
        world.Step(1.0F / 60);
    }

    World world;
    World::Scope scope{world};
    Transform& headTarget = world.Root().AddChild("HeadTarget").transform;
    Camera& camera = world.Root().AddChild("Camera").AddComponent<Camera>();

private:
    void AddAvatar(const Path& file, float x)
    {
        SceneObject& avatar = world.Root().AddChild("Avatar");
        BuildAvatar(avatar, LoadVrm(file));
        Animator& animator = *avatar.GetComponent<Animator>();
        animator.controller = AnimatorController::Relaxed();
        avatar.transform.localPosition = {x, HeadHeight - animator.GetBoneTransform(HumanBone::Head)->Position().y, 0};
        avatar.AddComponent<BodySolver>().head = {headTarget, 0, 1};
        faces_.push_back(avatar.GetComponent<BlendShapeProxy>());
    }

    std::vector<Handle<BlendShapeProxy>> faces_;
};

/// Draws and presents one frame now, without the event loop's pacing.
void DrawFrame(QQuickWindow& window)
{
    window.update();
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&window, &request);
    QOpenGLContext::currentContext()->functions()->glFinish();
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("LIBGL_ALWAYS_SOFTWARE", "1");
    qputenv("QSG_RENDER_LOOP", "basic");
    const QGuiApplication application(argc, argv);
    QQuickWindow window;
    window.resize(WindowSize);
    window.show();
    while (!window.isSceneGraphInitialized())
        QCoreApplication::processEvents();

    Stage stage;
    CameraView view(window.contentItem());
    view.setSize(WindowSize);

    // Taking turns spreads any other load on the machine over both.
    std::vector<double> empty;
    std::vector<double> full;
    for (int round = 0; round < Rounds; ++round) {
        view.setVisible(false);
        for (int frame = 0; frame < FramesPerRound; ++frame)
            empty.push_back(bench::Milliseconds([&] { DrawFrame(window); }));
        view.setVisible(true);
        for (int frame = 0; frame < FramesPerRound; ++frame) {
            full.push_back(bench::Milliseconds([&] {
                stage.Step();
                view.Show(stage.camera);
                DrawFrame(window);
            }));
        }
    }
    bench::PrintFigure("empty_frame", bench::Median(empty), "ms");
    bench::PrintFigure("four_avatars_frame", bench::Median(full), "ms");
    bench::PrintFigure("four_avatars_over_empty", bench::Median(full) / bench::Median(empty), "times");
    return argc < 2 || window.grabWindow().save(argv[1]) ? 0 : 1;
}
