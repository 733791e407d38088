/*
 * Runs the application in a real window against a local server, with a generated video in place of
 * a camera, and checks that the avatar follows the face in it. The clip and its entry in the
 * configuration are written before the application starts from that configuration. After that the
 * test is one sequence of waits and clicks, where a wait holds the next step back until the clip
 * or the interface has got that far.
 */
#include "app/application.h"
#include "core/phone/velmo_restart_manager.h"
#include "faces/clips.h"
#include "faces/retouch.h"
#include "platform/system/app_info.h"
#include "platform/system/preference_store.h"
#include "programs/local_server.h"
#include "tracking/mobile/face_tracking_manager.h"
#include "window_driver/window_driver.h"

#include <fstream>

#include <QTest>
#include <gtest/gtest.h>

namespace velmo::test {
namespace {

using namespace vision;

/// Three seconds each of a level head, of nobody, and of a leaning head with closed eyes and an open mouth.
void WriteClip(const Path& video)
{
    // The number given to resize is the new total, so 90, 180 and 270 make three parts of 90
    // pictures.
    std::vector<GrayImage> pictures(90, Portrait());
    pictures.resize(180, Move(Portrait(), {2000, 0}));
    pictures.resize(270, Move(OpenMouth(CloseEye(CloseEye(Portrait(), Right), Left)), {}, 1, 15));
    WriteVideo(video, pictures);
}

TEST(PhoneFace, AVideoMovesTheAvatarInTheRealWindowAndALongPressCalibrates)
{
    const LocalServer server;
    WriteClip(server.folder / "server/face.mp4");
    // Appending keeps the settings the server wrote. The stream is a temporary, so the file is
    // closed before the application reads it.
    std::ofstream(server.Config(), std::ios::app) << "\n[tracker]\nvideoPath = \"face.mp4\"\n";
    char name[] = "velmo";
    char* argv[] = {name, nullptr};
    int argc = 1;
    Application application(argc, argv,
                            {.config = server.Config(), .dataDir = server.folder / "user", .scene = "mobile"});
    World& world = application.GetWorld();
    const World::Scope scope(world);
    WindowDriver window(world, application.Window());
    // A first start would relaunch.
    Preferences().SetString(VelmoRestartManager::RestartKey, App().version);
    window.WaitUntil("the cover to lift", [&] { return window.Shows("Dialog") && !window.Shows("RestartCover"); });
    window.Click("OkButton");
    window.Type("EmailField", "client1@example.com");
    window.Type("PasswordField", "demo");
    window.Click("LoginButton");
    window.Click("TrackingButton");
    window.Click("RestartCameraButton");

    const FaceTrackingManager& manager = *world.FindComponent<FaceTrackingManager>();
    const auto weight = [&](BlendShapePreset preset) { return manager.blendShapeProxy->GetValue(preset); };
    // The difference from zero is signed, which lets the waits tell a lean to one side from a lean
    // to the other.
    const auto lean = [&] { return DeltaDegrees(0, manager.headIKTarget->LocalEulerAngles().z); };
    // Any lean between -5 and -1 counts as level, since the uncalibrated head need not read
    // exactly zero.
    window.WaitUntil("the level head", [&] { return !window.Shows("NoFaceMarker") && std::abs(lean() + 3) < 2; });
    window.WaitFor("NoFaceMarker");
    window.WaitUntil("the second face", [&] {
        return lean() < -14 && weight(BlendShapePreset::Blink_L) > 0.8F && weight(BlendShapePreset::O) > 0.8F;
    });

    // The video has ended on the leaning head, so the level one now leans the other way.
    window.WaitFor("NoFaceMarker");
    window.Click("TrackingSettings/CloseButton");
    window.WaitFrames(2);
    const QPoint onTheAvatar(application.Window().width() / 2, application.Window().height() / 3);
    QTest::mousePress(&application.Window(), Qt::LeftButton, {}, onTheAvatar);
    // The end time is worked out once, when the lambda is made. It counts the world's time, so
    // slow frames cannot cut the press short.
    window.WaitUntil("a second of frame time", [&, until = world.Time() + 1.5] { return world.Time() > until; });
    QTest::mouseRelease(&application.Window(), Qt::LeftButton, {}, onTheAvatar);
    window.Click("TrackingButton");
    window.Click("RestartCameraButton");
    // With a lean below -14 as the new zero, a level head at about -3 reads as at least 11.
    window.WaitUntil("the calibrated head", [&] { return lean() > 10; });
}

} // namespace
} // namespace velmo::test
