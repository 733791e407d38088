/*
 * Runs the complete desktop tracking rig against a fake tracker process and a fixed camera list,
 * and checks the tracker's start options and the motion of the head. The rig is built inactive; a
 * test sets preferences or cameras first, and Launch then activates it. For a newly chosen camera
 * the tracker is started once to list its capture modes, which fill the dropdown, and again to
 * track. Choices are kept in the preferences, and Tracked sums up the running process.
 */
#include "desktop_tracking/world_fixture.h"
#include "fake_tracker/fake_tracker.h"
#include "fake_tracker/fixed_camera_list.h"
#include "platform/system/app_info.h"
#include "platform/system/preference_store.h"
#include "support/temporary_folder.h"
#include "tracking/desktop/desktop_tracking.h"

namespace velmo::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::string Listing(const std::vector<std::string>& sizes)
{
    std::string listing;
    for (std::size_t mode = 0; mode < sizes.size(); ++mode)
        listing += Format("    {}: Resolution: {} FPS: 5.000-30.000 Format: MJPG\n", mode, sizes[mode]);
    return listing;
}

TEST(CaptureModes, AreThoseOfASupportedSizeAndTheFirstOther)
{
    // A second unsupported size is dropped, as 176x144 is in the second row, but with no supported
    // size at all both are offered. Modes keep their number from the listing, so gaps are normal.
    // A listing that begins at 1 or a line without rate and format offers nothing.
    for (const auto& [listing, expected] : std::vector<std::array<std::string, 2>>{
             {Listing({"640x480", "1280x720", "320x240"}), "0:640x480 MJPG,1:1280x720 MJPG,2:320x240 MJPG,"},
             {Listing({"320x240", "176x144", "640x480"}), "0:320x240 MJPG,2:640x480 MJPG,"},
             {Listing({"320x240", "176x144"}), "0:320x240 MJPG,1:176x144 MJPG,"},
             {"banner\n" + Listing({"640x480"}) + "a warning\n", "0:640x480 MJPG,"},
             {"    1: Resolution: 640x480 FPS: 30.0-30.0 Format: MJPG\n", ""},
             {"    0: Resolution: 640x480\n", ""},
         }) {
        std::string offered;
        for (const auto& [number, label] : ReadCaptureModes(listing))
            offered += Format("{}:{},", number, label);
        EXPECT_EQ(offered, expected) << listing;
    }
}

class FaceManager : public ReceiverWorld {
protected:
    FaceManager()
    {
        // The member initializers have already built the tracking components by now. They sit on
        // an inactive rig, so the services are in place before Launch wakes them.
        world.Provide(app);
        world.Provide(std::make_shared<PreferenceStore>());
        world.Provide<CameraList>(cameras);
        world.Provide<ChildProcesses>(tracker);
        cameras->names = {"Front", "Rear"};
        tracker->listing = Listing({"160x120", "320x240", "640x480", "1280x720"});
        WriteFileAtomically(file, {});
        rig.transform.SetLocalEulerAngles({0, 180, 0});
    }

    void Launch()
    {
        rig.SetActive(true);
        Run(0.1F);
    }

    std::string Tracked() const
    {
        if (!tracker->IsRunning())
            return "nothing";
        return Format("{} mode {} at {}", tracker->Option("--capture"), tracker->Option("-D"), tracker->Option("-F"));
    }

    // The order of declaration matters: file is made from folder, and manager from rig, head and
    // both paths.
    TemporaryFolder folder;
    Path file = folder / "file";
    std::shared_ptr<AppInfo> app = std::make_shared<AppInfo>();
    std::shared_ptr<FixedCameraList> cameras = std::make_shared<FixedCameraList>();
    std::shared_ptr<FakeTracker> tracker = std::make_shared<FakeTracker>();
    SceneObject& rig = world.Root().AddChild("Rig", false);
    SceneObject& head = rig.AddChild("Head");
    MiensoFaceManager& manager = AddDesktopTracking(rig, head, {file, folder.GetPath()});
    MiensoVRMDriver& driver = *manager.miensoVRMDriver;
};

TEST_F(FaceManager, TracksAfterEachListingAndRemembersTheChoicesOfItsCamera)
{
    Launch();
    EXPECT_EQ(Tracked(), "0 mode 0 at 30");
    EXPECT_THAT(manager.CameraResolutionDropdown->Options(),
                ElementsAre("160x120 MJPG", "640x480 MJPG", "1280x720 MJPG"));

    manager.SelectTrackingOptions(1);
    Run(0.1F);
    // Entry 2 of the dropdown is mode 3, because 320x240, which is mode 1, was not offered.
    manager.OnClickResolutionSelectDropDown(2);
    manager.OnClickFPSSelectDropDown(2);
    manager.OnClickReStartCameraButton();
    EXPECT_EQ(Tracked(), "1 mode 3 at 15");
    // Launch and the change of camera take two starts each, one to list and one to track; the
    // restart adds the fifth.
    EXPECT_EQ(tracker->starts.size(), 5);
    EXPECT_EQ(Preferences().GetString("SelectedCamera"), "Rear");

    // Output without a usable mode must neither empty the dropdown nor start the tracker again.
    manager.AddOptionsSelectTrackingOptionsDropdown("Resolution: unknown\n");
    EXPECT_EQ(manager.CameraResolutionDropdown->Text(), "1280x720 MJPG");
    EXPECT_EQ(tracker->starts.size(), 5);

    manager.SelectTrackingOptions(1);
    Run(0.1F);
    EXPECT_EQ(Tracked(), "1 mode 3 at 15");
}

TEST_F(FaceManager, BeginsWithTheStoredCameraAndClampsStoredIndices)
{
    Preferences().SetString("SelectedCamera", "Rear");
    Preferences().SetInt("CameraResolution", 99);
    Preferences().SetInt("CameraFrameRate", -5);
    Launch();
    EXPECT_THAT(tracker->starts.at(0), testing::Contains("-a"));
    // With three modes on offer, the stored 99 becomes the last entry, which is mode 3, and -5
    // becomes the first frame rate, 30.
    EXPECT_EQ(Tracked(), "1 mode 3 at 30");
}

TEST_F(FaceManager, TracksAVideoWithoutForgettingTheCamerasChoices)
{
    Preferences().SetString("SelectedCamera", "Rear");
    Preferences().SetInt("CameraResolution", 2);
    manager.settings.videoPath = file;
    Launch();
    EXPECT_EQ(Tracked(), file.string() + " mode 0 at 30");
    // The video runs in mode 0, but that must not be stored over the choice made for the camera.
    EXPECT_EQ(Preferences().GetInt("CameraResolution"), 2);
}

TEST_F(FaceManager, FindsACameraThatWasPluggedInAfterTheLaunch)
{
    cameras->names.clear();
    // Keeps the proper listing for later and lets the tracker report an exception, as it does
    // without a camera.
    const std::string listing = std::exchange(tracker->listing, "Exception: 指定カメラなし\n");
    Launch();
    EXPECT_THAT(logged, HasSubstr("MiensoFaceTrackingFailed Stop the camera"));
    EXPECT_FALSE(manager.IsTrackerRunning());

    cameras->names = {"USB"};
    tracker->listing = listing;
    // Starting again has to read the camera list afresh, since it was empty at launch.
    manager.StartMiensoFaceCamera();
    Run(0.1F);
    EXPECT_EQ(Tracked(), "0 mode 0 at 30");
}

TEST_F(FaceManager, PassesAnyCameraNameAsOneArgumentOnMacOS)
{
    app->platform = RuntimePlatform::MacOS;
    cameras->names = {"Cam", R"(x" --ip 10.0.0.1 "\)"};
    Launch();
    manager.OnClickResolutionSelectDropDown(1);
    manager.StartMiensoFaceCamera();
    EXPECT_EQ(manager.miensoLauncher->extraOptions, R"( --model 4 -p 11573 -W 1280 -H 720 --camera-name "Cam")");

    manager.SelectTrackingOptions(1);
    Run(0.1F);
    EXPECT_EQ(tracker->starts.back().back(), cameras->names[1]);
    // The single --ip is the launcher's own. A second one would mean that the quote in the
    // camera's name had ended the argument and turned the remainder into options.
    EXPECT_EQ(std::ranges::count(tracker->starts.back(), "--ip"), 1);
}

TEST_F(FaceManager, TakesAHeadThatLooksAwayForItsRestOnlyWhenTheUserAsks)
{
    Launch();
    Hold(TurnedFace({-12, 33, 0}));
    // The first pose is taken as rest for the pitch of -12 but not for the yaw of 33, which stays
    // visible, mirrored to -33. Only the calibration the user asks for accepts the yaw as well.
    EXPECT_LT(AngleBetween(head.transform.localRotation, Quaternion::FromEuler({0, -33, 0})), 0.1);
    manager.ExecBodyCalibration();
    Hold(TurnedFace({-12, 33, 0}));
    EXPECT_LT(AngleBetween(head.transform.localRotation, {}), 0.1);
}

TEST_F(FaceManager, RestsTheAvatarHoweverTheTrackerEndsAndFollowsAgainAfterARestart)
{
    const std::vector<std::pair<RuntimePlatform, std::function<void()>>> endings{
        {RuntimePlatform::Linux, [&] { tracker->Print("Failed to reinitialize\n"); }},
        {RuntimePlatform::MacOS, [&] { tracker->Print("DShowCapture exception\n"); }},
        {RuntimePlatform::Windows, [&] { tracker->Exit(0); }},
    };
    Transform& eye = head.AddChild("Eye").transform;
    manager.OnChangeAvatar(nullptr, eye, nullptr);
    Launch();
    for (const auto& [platform, end] : endings) {
        // The platform has to be set before the start, because the launch and the way a failure
        // shows itself differ between platforms.
        app->platform = platform;
        manager.StartMiensoFaceCamera();
        Hold(TurnedFace({0, 5, 0}));
        Hold(TurnedFace({0, 25, 0}));
        // The first pose, at 5 degrees, is close enough to the front to count as rest, so 25 means
        // a turn of 20. Mirrored, that is -20, which reads as 340.
        EXPECT_NEAR(head.transform.LocalEulerAngles().y, 340, 0.1) << "as in a mirror";
        EXPECT_TRUE(driver.gazeTracking && driver.mouthTracking && !driver.autoBlink);

        // Turns the eye by hand, so that its return to rest can be seen once the tracker has
        // ended.
        eye.SetLocalEulerAngles({0, 10, 0});
        end();
        Run(1);
        EXPECT_EQ(Tracked(), "nothing");
        EXPECT_LT(AngleBetween(head.transform.localRotation, {}), 0.1);
        EXPECT_LT(AngleBetween(eye.localRotation, {}), 0.1);
        // Without a user to follow, the avatar must blink by itself again; the restart in the next
        // round has to undo this.
        EXPECT_TRUE(!driver.gazeTracking && !driver.mouthTracking && driver.autoBlink);
    }
}

} // namespace
} // namespace velmo::test
