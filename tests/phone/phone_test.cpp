/*
 * Runs whole simulated apps to check what is particular to phones: objects switched off by
 * platform, the relaunch after an update or a pause, and the size of the avatar views. Simulated
 * time advances by Run, so delays are checked by looking just before and just after they end.
 * Launching again with the same storage stands for the next start on the same device.
 */
#include "core/bootstrap/platform_manager.h"
#include "platform/controls/dropdown.h"
#include "platform/phone/restarter.h"
#include "room/performance/velmo_mobile_performance_manager.h"
#include "simulation/room_visit.h"
#include "tracking/avatar/avatar_rig.h"

#include <gmock/gmock.h>

namespace velmo::test {
namespace {

// Quitting alone would also be true of an ordinary exit, so the restarter has to confirm it.
bool HasRelaunched(SimulatedApp& app)
{
    return app.world.HasQuit() && app.world.State<Restarter>().IsRelaunching();
}

TEST(Bootstrap, TheDeviceDecidesTheSceneAndWhichObjectsAreSwitchedOff)
{
    for (const RuntimePlatform platform : {RuntimePlatform::Linux, RuntimePlatform::Android, RuntimePlatform::Ios}) {
        Simulation simulation;
        SimulatedApp& app = simulation.Launch({.platform = platform});
        EXPECT_EQ(app.Shows("TrackingPanel"), platform != RuntimePlatform::Linux);

        // Added switched off, so that the lists can be filled before the manager wakes. Switching
        // it on is what makes the manager act on them.
        SceneObject& object = app.Enter().Root().AddChild("Late", false);
        auto& manager = object.AddComponent<PlatformManager>();
        manager.OnAndroidDisableObject.emplace_back(object.AddChild("NotOnAndroid"));
        manager.OnIosDisableObject.emplace_back(object.AddChild("NotOnIos"));
        object.SetActive(true);
        EXPECT_EQ(app.Shows("NotOnAndroid"), platform != RuntimePlatform::Android);
        EXPECT_EQ(app.Shows("NotOnIos"), platform != RuntimePlatform::Ios);
    }
}

TEST(Restart, OnlyAPhonesFirstStartOfAVersionRelaunches)
{
    Simulation simulation;
    const auto storage = std::make_shared<UserStorage>();
    storage->preferences.SetString("RestartHistory", "1.2.2");
    // The desktop starts first on the same storage. It must neither relaunch nor record the
    // version, or the phone's start would no longer be the first.
    SimulatedApp& desktop = simulation.Launch({.storage = storage});
    SimulatedApp& first = simulation.Launch({.scene = "mobile", .storage = storage});
    // The relaunch is due at about two seconds: not yet after 1.8, but done after 2.1.
    simulation.Run(1.8);
    EXPECT_FALSE(first.world.HasQuit());
    simulation.Run(0.3);
    EXPECT_TRUE(HasRelaunched(first) && first.Shows("RestartCover"));

    // This start finds the version recorded. It begins under the cover, as the app before it
    // ended, then lifts it and shows a dialog.
    SimulatedApp& second = simulation.Launch({.scene = "mobile", .storage = storage});
    EXPECT_TRUE(second.Shows("RestartCover"));
    simulation.Run(5);
    EXPECT_FALSE(second.Shows("RestartCover") || second.world.HasQuit() || desktop.world.HasQuit());
    EXPECT_THAT(second.Dialog(), testing::HasSubstr("ロングタップ"));
}

TEST(Restart, AVersionThatCannotBeStoredDoesNotRelaunchForEver)
{
    Simulation simulation;
    const auto storage = std::make_shared<UserStorage>();
    // The folder does not exist, so the version can't be written. Each start would look like the
    // first, and relaunching would never end.
    storage->preferences = PreferenceStore(storage->dataFolder / "missing/preferences.json");
    SimulatedApp& app = simulation.Launch({.scene = "mobile", .storage = storage});
    simulation.Run(5);
    EXPECT_FALSE(app.Shows("RestartCover") || app.world.HasQuit());
}

TEST(Restart, TheRelaunchAfterAPauseWaitsForTheExitNoticeButNotForEver)
{
    // The first stall ends before the limit of about four seconds, so the exit notice gets
    // through. The second outlasts it, and the phone relaunches without the notice having arrived.
    for (const double webStall : {2.5, 60.0}) {
        Simulation simulation;
        SimulatedApp& phone = EnterRoom(simulation, "counselor", {.setup = {.scene = "mobile"}});
        phone.world.SetPaused(true);
        phone.world.SetPaused(false);
        // Only the phone gets frames, so the web does not answer.
        const double start = phone.world.Time();
        while (!phone.world.HasQuit() && phone.world.Time() < start + webStall)
            phone.world.Step(Simulation::FrameTime);
        // From here the web gets frames again and can answer the phone if that is still waiting.
        simulation.Run(0.2);

        EXPECT_TRUE(HasRelaunched(phone));
        EXPECT_EQ(simulation.web->Notices("exit.php").size(), webStall < 4 ? 1 : 0);
        EXPECT_LT(phone.world.Time(), start + 4.2);
    }
}

TEST(Restart, AWaitingClientWhoPutsThePhoneAwayIsNotTakenIntoTheRoom)
{
    Simulation simulation;
    SimulatedApp& phone = simulation.Launch({.scene = "mobile"});
    ReachEntryPanel(phone, "client1");
    PressEnter(phone, "はな");
    ASSERT_TRUE(simulation.RunUntil([&] { return phone.Shows("Dialog"); }));
    // Put away while the dialog is up, before the counselor comes. The counselor's arrival would
    // otherwise be the moment to take the client in.
    phone.world.SetPaused(true);
    EnterRoom(simulation, "counselor");
    simulation.Run(6);
    EXPECT_FALSE(phone.Shows("CounselingRoom"));
}

TEST(Performance, TheOptionSizesBothViewsInAndOutsideTheRoomAndIsKept)
{
    Simulation simulation;
    SimulatedApp& phone = EnterRoom(simulation, "counselor", {.setup = {.scene = "mobile"}});
    // Gives the width and height of the view of the others, then the height of the phone's own
    // view.
    const auto sizes = [](SimulatedApp& app) {
        const RenderTexture& others = *app.Get<VelmoMobilePerformanceManager>().mobileOtherAvatarRT;
        return std::array{others.width, others.height, app.Get<Camera>(MyAvatarCameraTag).targetTexture->height};
    };
    EXPECT_EQ(sizes(phone), (std::array{960, 540, 652}));

    phone.Click("PerformanceButton");
    phone.Get<Dropdown>("PerformanceDropdown").Choose(0);
    // In the room the own view is 870 high at this option. The other options cut it to three
    // quarters, 652.5 rounded down to 652, and to half, 435.
    EXPECT_EQ(sizes(phone), (std::array{1280, 720, 870}));
    phone.Get<Dropdown>("PerformanceDropdown").Choose(2);
    EXPECT_EQ(sizes(phone), (std::array{768, 432, 435}));

    phone.Game().LeaveCounSelingRoom();
    simulation.Run(0.5);
    // Leaving the room changes the height of the own view alone, from 435 to 768.
    EXPECT_EQ(sizes(phone), (std::array{768, 432, 768}));
    // A new app on the same storage shows the same sizes without a choice being made, so the
    // option was read back.
    EXPECT_EQ(sizes(simulation.Launch({.scene = "mobile", .storage = phone.storage})), (std::array{768, 432, 768}));
}

} // namespace
} // namespace velmo::test
