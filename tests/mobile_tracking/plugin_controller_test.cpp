/*
 * Runs the face detection controller against a fake phone and a fake Java plug-in and compares
 * what they are asked for, in order. Permission requests and plug-in calls land in one list,
 * `Phone::calls`, which `Run` empties as it returns it, so a check sees only what came since the
 * last `Run`. `Begin` brings the controller to a running camera, the state from which the later
 * tests start.
 */
#include "tracking/mobile/face_detection_controller.h"

#include "core/phone/velmo_request_permissions.h"
#include "platform/controls/builders.h"
#include "platform/phone/face_mesh.h"
#include "platform/phone/permissions.h"

#include <set>

#include <gmock/gmock.h>

namespace velmo::test {
namespace {

using testing::ElementsAre;
using enum DeviceOrientation;

/// A phone that notes what it is asked for, except the plug-in's updates, which it counts.
struct Phone : RuntimePermissions, OrientationSensor {
    std::set<std::string> granted;
    DeviceOrientation orientation = Portrait;
    bool startFails = false;
    std::vector<std::string> calls;
    int updates = 0;

    bool IsGranted(const std::string& permission) const override { return granted.contains(permission); }
    void Request(const std::string& permission) override { calls.push_back(permission); }
    DeviceOrientation Read() const override { return orientation; }
};

struct Plugin : JavaObject {
    Phone& phone;

    explicit Plugin(Phone& owner)
        : phone(owner)
    {
    }

    int Call(std::string_view method, const std::vector<int>& arguments) override
    {
        // Counted apart, as a call in each frame would crowd the others out of the list.
        if (method == "Update")
            return ++phone.updates;
        // Noted before the throw, so a failed start shows in the list as well.
        std::string& call = phone.calls.emplace_back(method);
        for (const int argument : arguments)
            call += Format(" {}", argument);
        if (method == "Start" && phone.startFails)
            throw std::runtime_error("the camera is busy");
        return 0;
    }
};

class PluginController : public testing::Test {
protected:
    PluginController()
    {
        world.log.write = [](log::Level, std::string_view) {};
        // One object serves as both services, so a test changes permissions and orientation in one
        // place.
        world.Provide<RuntimePermissions>(phone);
        world.Provide<OrientationSensor>(phone);
        world.State<JavaBridge>().Register(face_mesh::PluginClass, [this] { return std::make_unique<Plugin>(*phone); });
        world.Root().AddComponent<VelmoRequestPermissions>();
        controller._previewImage = preview;
    }

    /// What the phone is asked for during so many frames of an eighth of a second.
    std::vector<std::string> Run(int frames)
    {
        // The step is exact in binary, so 8 frames make exactly one second.
        while (frames-- > 0)
            world.Step(0.125F);
        return std::exchange(phone->calls, {});
    }

    void Begin()
    {
        // Granted before the first frame, so no request appears in the list.
        phone->granted = {CameraPermission, MicrophonePermission};
        // The first check of the orientation restarts the plug-in once.
        ASSERT_THAT(
            Run(3),
            ElementsAre("SetDeviceRotation 270", "Start 640 360", "Stop", "SetDeviceRotation 270", "Start 640 360"));
    }

    std::shared_ptr<Phone> phone = std::make_shared<Phone>();
    World world;
    World::Scope scope{world};
    Image& preview = AddImage(world.Root(), "Preview");
    FaceDetectionController& controller = Add<FaceDetectionController>(world.Root(), "Controller");
};

TEST_F(PluginController, TheCameraIsAskedForFirstAndStaysOffUntilItIsGranted)
{
    // Neither a restart nor a return from the background may open the camera without permission.
    // The exact match below also rules out any call to the plug-in during these 1.5 seconds.
    controller.Restart();
    world.SetPaused(true);
    world.SetPaused(false);
    EXPECT_THAT(Run(12), ElementsAre(CameraPermission, CameraPermission, CameraPermission));

    phone->granted = {CameraPermission};
    const std::vector<std::string> calls = Run(8);
    // Compared without order, as only the presence of the request and of the start matters here.
    EXPECT_THAT(calls, testing::IsSupersetOf({MicrophonePermission, "Start 640 360"}));
    EXPECT_THAT(calls, testing::Not(testing::Contains(CameraPermission)));

    phone->granted.insert(MicrophonePermission);
    EXPECT_THAT(Run(20), ElementsAre());
}

TEST_F(PluginController, APermissionGivenInTheBackgroundOpensTheCameraOnlyOnReturn)
{
    Run(1);
    world.SetPaused(true);
    phone->granted = {CameraPermission, MicrophonePermission};
    // Neither a request nor a start may appear in the background, although both permissions are
    // there by now.
    EXPECT_THAT(Run(20), ElementsAre());

    world.SetPaused(false);
    EXPECT_THAT(Run(3), testing::Contains("Start 640 360"));
}

TEST_F(PluginController, EachTurnOfTheDeviceRestartsThePluginOnce)
{
    Begin();
    // Each row gives the orientation, the rotation sent to the plug-in and the angle of the
    // preview. `FaceUp` has the same rotation as the row before it and still restarts the plug-in.
    const std::tuple<DeviceOrientation, int, float> turns[] = {
        {LandscapeLeft, 0, 180}, {FaceUp, 0, 180}, {PortraitUpsideDown, 90, 180}, {LandscapeRight, 180, 0}};
    for (const auto& [orientation, rotation, previewAngle] : turns) {
        phone->orientation = orientation;
        EXPECT_THAT(Run(3), ElementsAre("Stop", Format("SetDeviceRotation {}", rotation), "Start 640 360"));
        EXPECT_NEAR(preview.GetTransform().LocalEulerAngles().z, previewAngle, 0.1F);
    }

    // The three calls together make one restart. The 45 leaves no trace: the plug-in gets the 90
    // set before it.
    controller.OnChangedDeviceRotation(90);
    controller.OnChangedDeviceRotation(45);
    controller.Restart();
    EXPECT_THAT(Run(1), ElementsAre("Stop", "SetDeviceRotation 90", "Start 640 360"));
}

TEST_F(PluginController, TheCameraIsOffInTheBackgroundAfterAFailedStartAndAtTheEnd)
{
    Begin();
    world.SetPaused(true);
    // Counted from here, so the check for 0 below covers both the time in the background and the
    // time after the failed start.
    phone->updates = 0;
    // A turn in the background must not restart the plug-in; only the stop from the pause appears.
    phone->orientation = LandscapeRight;
    EXPECT_THAT(Run(3), ElementsAre("Stop"));

    // Turned back before the return, so the plug-in starts with the 270 of `Portrait`.
    phone->orientation = Portrait;
    phone->startFails = true;
    world.SetPaused(false);
    // The failed start is not tried again in the frames that follow; it takes the `Restart` below.
    EXPECT_THAT(Run(3), ElementsAre("SetDeviceRotation 270", "Start 640 360"));
    EXPECT_EQ(phone->updates, 0);

    phone->startFails = false;
    controller.Restart();
    // The plug-in is stopped first even though its last start failed.
    EXPECT_THAT(Run(3), ElementsAre("Stop", "SetDeviceRotation 270", "Start 640 360"));
    // Updates are back, one for each of the three frames.
    EXPECT_EQ(phone->updates, 3);

    controller.Object().Destroy();
    EXPECT_THAT(Run(1), ElementsAre("Stop"));
}

} // namespace
} // namespace velmo::test
