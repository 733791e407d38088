/*
 * Leads one simulated app through its screens, from the login to leaving a full room, and checks
 * the layout at each stop. The walk is a single long test, so every step starts from the state
 * that the one before has left, and the helpers close the dialogs and sheets they open. Other
 * simulated apps join as clients, and plain matchmaker connections bring about the failures to
 * publish a room. The whole walk is repeated for each scene and window size.
 */
#include "memory_network/memory_network.h"
#include "platform/controls/dropdown.h"
#include "platform/transport/matchmaker_connection.h"
#include "room/connection/room_match.h"
#include "simulation/room_visit.h"
#include "window/layout_faults.h"
#include "window/window_fixture.h"

#include <gmock/gmock.h>

// Walks through every screen. To look at them, name a folder for the pictures in VELMO_SCREENSHOTS.

namespace velmo::test {
namespace {

// Twenty characters, worn by the second client, so the screens from "three" on are inspected with
// it.
constexpr const char* LongNickName = "とてもとても長いニックネームの利用者さん";

struct Layout : AppWindowTest, testing::WithParamInterface<Shape> {
    Layout() { Open(app, {GetParam().width, GetParam().height}); }

    /// Lets the time pass, and then checks what the window shows.
    void Inspect(const std::string& screen, double seconds = 0.5)
    {
        driver->WaitFrames(2);
        simulation.Run(seconds);
        const Path folder = qEnvironmentVariable("VELMO_SCREENSHOTS").toStdString();
        if (!folder.empty())
            driver->Wait(0.4);
        // The picture is taken before the check and saved after it. A fault does not end the test,
        // so the faulty screen is kept as well and the walk goes on.
        const QImage picture = driver->Screenshot();
        EXPECT_THAT(LayoutFaults(*window), testing::IsEmpty()) << screen;
        // The counter is padded to two digits, so the third screen gets "03" and the files of one
        // shape sort in the order of the walk.
        if (!folder.empty())
            picture.save((folder / Format("{}-{:02}-{}.png", GetParam().Name(), ++screens, screen)).c_str());
    }

    void InspectAfter(const char* button, const std::string& screen, double seconds = 0.5)
    {
        app.Click(button);
        Inspect(screen, seconds);
    }

    void InspectList(const char* dropdown, const std::string& screen)
    {
        driver->Click(dropdown);
        Inspect(screen);
        driver->Press(Qt::Key_Escape);
    }

    void InspectLogin()
    {
        if (IsPhone()) {
            Inspect("hint");
            app.Click("OkButton");
        }
        InspectAfter("LoginButton", "login");
        // The store for credentials is unavailable just while the toggle is clicked and inspected.
        // The second click and the flag put both back before the next login.
        app.storage->credentials.available = false;
        InspectAfter("RememberToggle", "password-not-kept");
        app.Click("RememberToggle");
        app.storage->credentials.available = true;
        app.LogIn("early@example.com");
        Inspect("too-early");
        app.Click("OkButton");
    }

    /// A stranger who has published the counselor's room first: the counselor is warned and stays out.
    void InspectHostedElsewhere()
    {
        // The connection works on this network, so the network is declared first and outlives it.
        MemoryNetwork stranger{simulation.internet};
        transport::MatchmakerConnection match(stranger, simulation.servers.Matchmaker());
        match.Create(5,
                     {{MatchKeyRoomId, app.Game().RoomId()},
                      {MatchKeyHostAddress, stranger.Host()},
                      {MatchKeyHostPort, 9},
                      {MatchKeyCreatedAt, "12/26/2026 13:59:00"}});
        // The steps let the stranger's room be published before the counselor tries to enter.
        // Otherwise there would be nothing to warn of.
        simulation.Step(6);
        PressEnter(app, "佐藤");
        Inspect("hosted-elsewhere", 2);
        app.Click("OkButton");
        // The answer to Create carries the id that Destroy needs. The stranger's room has to go,
        // or the counselor would meet it again on the next try to enter.
        for (const transport::MatchmakerEvent& event : match.Poll()) {
            if (event.kind == transport::MatchmakerEvent::Kind::Answer && event.success)
                match.Destroy(event.matches.at(0).id);
        }
        simulation.Step(6);
    }

    /// Others behind the counselor's address have used up what the matchmaker lets one address publish: the
    /// counselor is warned in the room, and publishes it once they have given theirs up.
    void InspectRoomNotPublished()
    {
        // A list, because pointers to its elements are kept in `theirs` and must hold while more
        // neighbours are added. A vector would move them as it grows.
        std::list<transport::MatchmakerConnection> neighbours;
        std::vector<std::pair<transport::MatchmakerConnection*, transport::MatchId>> theirs;
        // Goes on as long as every round has added one match. If three are allowed, rounds 0 to 2
        // leave the size at 1, 2 and 3; round 3 adds none, so the size stays 3 while i becomes 4,
        // and the loop ends.
        for (int i = 0; std::ssize(theirs) == i; ++i) {
            // Connecting through the app's own network is what makes the neighbours share its
            // address.
            transport::MatchmakerConnection& neighbour =
                neighbours.emplace_back(*app.network, simulation.servers.Matchmaker());
            // Each neighbour publishes a room id of its own, "20000000" first and "20000001" next,
            // so that a refusal comes from the limit and not from a room id used twice.
            neighbour.Create(5, {{MatchKeyRoomId, Format("2000{:04}", i)}});
            simulation.Step(6);
            for (const transport::MatchmakerEvent& event : neighbour.Poll()) {
                if (event.kind == transport::MatchmakerEvent::Kind::Answer && event.success)
                    theirs.emplace_back(&neighbour, event.matches.at(0).id);
            }
        }
        PressEnter(app, "佐藤");
        Inspect("not-published", 20);
        app.Click("OkButton");
        // With these matches gone the counselor's room can be published, which the clients who
        // enter later in the walk rely on.
        for (const auto& [neighbour, match] : theirs)
            neighbour->Destroy(match);
        simulation.Step(6);
    }

    void InspectSheets()
    {
        InspectAfter("OpenSettingButton", "settings");
        if (!IsPhone())
            InspectList("CameraDropdown", "cameras");
        app.Click("SettingsBackdrop");
        if (!IsPhone())
            return;
        InspectAfter("TrackingButton", "tracking");
        app.Click("TrackingSettings/CloseButton");
        InspectAfter("PerformanceButton", "performance");
        app.Click("ClosePerformanceButton");
    }

    void Write(SimulatedApp& writer, const std::string& text)
    {
        // The panel is opened only if it is not showing yet, so a writer whose chat is already
        // open, with a recipient chosen, keeps it as it is.
        if (!writer.Shows("ChatPanel"))
            writer.Click("ChatButton");
        simulation.Step();
        writer.Type("ChatField", text);
        writer.Click("SendChatButton");
        simulation.Step(6);
    }

    static bool IsPhone() { return std::string_view(GetParam().scene) == "mobile"; }

    // The second camera's long name tests the width of the list of cameras. The app is launched
    // here, before the constructor's body opens the window on it.
    SimulatedApp& app =
        simulation.Launch({.scene = GetParam().scene,
                           .cameras = {"内蔵カメラ", "USB 2.0 High Definition Wide Angle Camera (046d:0825)"}});
    int screens = 0;
};

TEST_P(Layout, EveryControlIsNamedLargeEnoughAndInsideTheWindow)
{
    InspectLogin();
    app.LogIn("client1@example.com");
    Inspect("avatars");
    // With zero seconds the screen is inspected right after the click, before more simulated time
    // is run.
    InspectAfter("Thumbnail1", "avatar-picked", 0);
    InspectSheets();
    app.Click("DecideButton");
    simulation.Step();
    InspectAfter("EnterRoomButton", "entry");
    PressEnter(app, "はな");
    Inspect("waiting", 2);
    app.Click("OkButton");
    app.Click("LoginIndicator");

    app.LogIn("counselor@example.com");
    InspectAfter("DecideButton", "backgrounds");
    // No such file exists, so the choice has to end in a dialog, which is inspected and then
    // closed.
    app.chosenFile = app.storage->dataFolder / "missing.jpg";
    InspectAfter("AddFileButton", "bad-picture");
    app.Click("OkButton");
    app.chosenFile = ResourceFolder() / "backgrounds/6-evening-lake.jpg";
    InspectAfter("AddFileButton", "own-picture");
    InspectAfter("DecideButton", "counselor-entry");
    InspectHostedElsewhere();
    InspectRoomNotPublished();
    Inspect("alone", 4);
    for (const std::string& microphone : app.sound->MicrophoneNames())
        app.sound->Unplug(microphone);
    Inspect("no-microphone");
    // A microphone is plugged in again, so the later screens are not those of a counselor without
    // one.
    app.sound->Plug("内蔵マイク");

    SimulatedApp& client = EnterRoom(simulation, "client1", {.nickName = "はな", .comment = "少し緊張しています"});
    Inspect("transfer", 0);
    Inspect("two", 4);
    EnterRoom(simulation, "client2", {.nickName = LongNickName});
    Inspect("three", 4);
    SimulatedApp& last = EnterRoom(simulation, "client3", {.nickName = "Ken"});
    // On a phone the toggle is clicked before this screen and again after it, so that its other
    // state is inspected with four people in the room.
    if (IsPhone())
        app.Click("ExpressionToggle");
    Inspect("four", 4);
    if (IsPhone())
        app.Click("ExpressionToggle");

    Write(app, "こんにちは。今日は来てくださってありがとうございます。話せることから、ゆっくりで大丈夫です。");
    // Sixty characters without a space, 20 of the address and 40 of "w", show whether a bubble
    // copes with a text that offers no gap between words.
    Write(last, "https://example.com/" + std::string(40, 'w'));
    // The chat is opened here and not by Write, because the toggle has to be clicked before the
    // line is sent.
    client.Click("ChatButton");
    simulation.Step();
    client.Click("PrivateToggle");
    Write(client, "あとで相談できますか👍🏽🙏");
    Inspect("chat");
    InspectList("SendTargetDropdown", "recipients");
    app.Get<Dropdown>("SendTargetDropdown").Choose(1);
    // The client leaves after a recipient has been chosen in the counselor's list, so the next
    // screen shows the chat once the people to choose from have changed.
    client.Game().LeaveCounSelingRoom();
    Inspect("recipient-left", 4);
    InspectAfter("LeaveButton", "leaving");
}

// Both scenes run at 390 x 844, so the narrow window is walked through with and without the steps
// that only a phone has.
INSTANTIATE_TEST_SUITE_P(Extremes, Layout,
                         testing::Values(Shape{"desktop", 800, 450}, Shape{"desktop", 1280, 720},
                                         Shape{"desktop", 1920, 1080}, Shape{"desktop", 390, 844},
                                         Shape{"mobile", 390, 844}, Shape{"mobile", 844, 390}),
                         testing::PrintToStringParamName());

} // namespace
} // namespace velmo::test
