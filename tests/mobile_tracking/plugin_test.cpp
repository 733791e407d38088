/*
 * Drives the face mesh plugin through a JavaBridge with still pictures in place of a camera, and
 * checks what reaches the avatar's blend shapes, head and display. A test swaps the atomic picture
 * pointer, the camera reads it for its next frame, and Await calls Update until the result shows
 * or a minute has passed.
 */
#include "platform/vision/mesh/face_mesh_plugin.h"

#include "faces/clips.h"
#include "faces/retouch.h"
#include "mobile_tracking/mesh_world.h"
#include "platform/phone/native_texture.h"
#include "platform/vision/face_models.h"

#include <thread>

namespace velmo::test {
namespace {

using namespace vision;
using namespace std::chrono_literals;
using enum BlendShapePreset;

/// Shows whatever stands in front of it, for as long as it does.
struct StillCamera : FrameSource {
    const std::atomic<const GrayImage*>& subject;
    int count = 0;

    explicit StillCamera(const std::atomic<const GrayImage*>& inFront)
        : subject(inFront)
    {
    }

    std::optional<Frame> Next(std::stop_token stop) override
    {
        if (stop.stop_requested())
            return std::nullopt;
        // The time comes from the running count and not from a clock, so it does not depend on how
        // quickly frames are asked for.
        return Frame{*subject, count++ / PicturesPerSecond, {1, 1, {1, 2, 3, 255}}};
    }
};

class FaceMeshPlugin : public MeshWorld {
protected:
    int Start(FaceMeshSettings settings)
    {
        RegisterFaceMeshPlugin(bridge, std::move(settings));
        plugin = bridge.Create(face_mesh::PluginClass);
        return plugin->Call("Start", {640, 360});
    }

    // Results appear through Update, so waiting without calling it would not help. The condition
    // is asked once more at the end, so a result brought by the last Update still counts.
    bool Await(const std::function<bool()>& condition)
    {
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        while (!condition() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(2ms);
            plugin->Call("Update");
        }
        return condition();
    }

    const GrayImage wink = CloseEye(Portrait(), Right);
    const GrayImage gape = OpenMouth(Portrait());
    const GrayImage lean = Move(Portrait(), {}, 1, 20);
    const GrayImage nobody = Move(Portrait(), {2000, 0});
    std::atomic<const GrayImage*> subject = &Portrait();
    JavaBridge bridge;
    // Declared last so that it is destroyed first, while the bridge and the picture pointer its
    // camera reads still exist.
    std::unique_ptr<JavaObject> plugin;
};

TEST_F(FaceMeshPlugin, CarriesARealFaceToTheAvatar)
{
    const int texture = Start({DefaultModelFolder(), {}, [&](auto) { return std::make_unique<StillCamera>(subject); }});
    ASSERT_TRUE(Await([&] { return display.distance > 0 && Weight(Blink_L) < 1e-6F; }));
    EXPECT_TRUE(NativeTexture::Content(texture));

    subject = &wink;
    // The sides swap: the Right eye closed in the picture raises Blink_L, while Blink_R has to
    // stay low.
    EXPECT_TRUE(Await([&] { return Weight(Blink_L) > 0.9F && Weight(Blink_R) < 0.3F; }));
    subject = &gape;
    EXPECT_TRUE(Await([&] { return Weight(O) > 0.9F && Weight(Blink_L) < 0.1F; }));
    subject = &nobody;
    EXPECT_TRUE(Await([&] { return display.failed; }));
    subject = &lean;
    // The picture turned by 20 has to come out below -18, so the sign is reversed and 2 are left
    // for inaccuracy. The failure of the picture before must also have cleared.
    EXPECT_TRUE(Await([&] { return !display.failed && HeadAngles().z < -18; }));

    plugin.reset();
    EXPECT_FALSE(NativeTexture::Content(texture));
    EXPECT_THAT(logged, testing::IsEmpty());
}

TEST_F(FaceMeshPlugin, WithoutACameraOrAModelItWarnsAndReportsNoFace)
{
    // The return type is written out because a lambda that does nothing but throw would be deduced
    // to return void.
    const auto noCamera = [](auto) -> std::unique_ptr<FrameSource> {
        throw CaptureError(CaptureError::Cause::NoSuchCamera, "there is no camera");
    };
    const std::pair<FaceMeshSettings, const char*> cases[] = {
        {{DefaultModelFolder(), {}, noCamera}, "there is no camera"},
        {{"/nowhere", {}, [&](auto) { return std::make_unique<StillCamera>(subject); }}, "face model"},
    };
    for (const auto& [settings, cause] : cases) {
        display.failed = false;
        Start(settings);
        EXPECT_TRUE(Await([&] { return display.failed; }));
        // Exactly one warning is expected. Taking the log away leaves it empty for the next case,
        // just as the failed flag is reset before each start.
        EXPECT_THAT(std::exchange(logged, {}), testing::ElementsAre(testing::HasSubstr(cause)));
    }
}

} // namespace
} // namespace velmo::test
