/*
 * Drives the "multiplayer", "matchmaker" and "voice" scenes through their on-screen controls, with
 * several simulated apps meeting in one Simulation. The tests find a control by the text it shows,
 * press or edit it, let the simulation run, and then read the screens and logs of the apps, or ask
 * the match service directly. An app started with Launch is remembered in `apps`, so the end of
 * the test also checks that it reported no errors.
 */
#include "room/connection/room_match.h"
#include "room/prototypes/net_player_test.h"
#include "room/prototypes/simple_multiplayer_controller.h"
#include "room/prototypes/voice_comms_text_chat.h"
#include "simulation/simulation.h"
#include "sounds/sounds.h"

#include <gmock/gmock.h>

namespace velmo::test {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class PrototypesTest : public testing::Test {
protected:
    // Covers the apps that Publish starts too. Messages that a test provokes on purpose, such as
    // "no local player", must therefore reach `log` without counting as `errors`.
    void TearDown() override
    {
        for (const SimulatedApp* app : apps)
            EXPECT_THAT(app->errors, IsEmpty());
    }

    SimulatedApp& Launch(std::string scene)
    {
        // The reference is to the app itself and not to the slot in `apps`, so it stays valid when
        // later launches make the vector grow.
        SimulatedApp& app = *apps.emplace_back(&sim.Launch({.scene = std::move(scene)}));
        app.world.log.verbose = true;
        EXPECT_TRUE(sim.RunUntil([&] { return app.Get<MatchmakingClient>().IsReady(); }));
        sim.Step();
        return app;
    }

    /// Every text of the controls, one a line.
    static std::string Screen(const SimulatedApp& app)
    {
        std::string texts;
        for (const DebugGui::Element& element : app.world.debugGui.Elements())
            texts += element.text + "\n";
        return texts;
    }

    // The text must match exactly, and the first element that has it wins. A missing control
    // throws, which fails the test at the press rather than at some later check.
    static Rect RectOf(const SimulatedApp& app, const std::string& text)
    {
        for (const DebugGui::Element& element : app.world.debugGui.Elements()) {
            if (element.text == text)
                return element.rect;
        }
        throw std::runtime_error("no control says " + text);
    }

    // Runs on after the press so that the answers of the match service and the other peers have
    // arrived when the caller reads a screen.
    void Press(SimulatedApp& app, const std::string& button)
    {
        app.world.debugGui.Press(RectOf(app, button));
        sim.Run(1);
    }

    // A field is known only by its present content, so a later call has to name what the earlier
    // one typed: "1234" becomes "9", and then "9" is replaced by "1234".
    void Replace(SimulatedApp& app, const std::string& text, std::string typed)
    {
        app.world.debugGui.Edit(RectOf(app, text), std::move(typed));
        sim.Step(2);
    }

    // Asks the service instead of trusting what a screen shows. The callback writes to a local
    // variable, so the answer has to come within the run, before `listed` is read.
    std::vector<Match> Listed(SimulatedApp& app, const std::string& roomId)
    {
        MatchList listed;
        app.Get<MatchmakingClient>().ListMatches(0, 10, {{MatchKeyRoomId, roomId}},
                                                 [&](bool, const MatchList& list) { listed = list; });
        sim.Run(1);
        return listed.value();
    }

    /// Lists a match of any data, behind which no host stands. It lasts as long as the test.
    void Publish(MatchData data)
    {
        SimulatedApp& other = Launch("matchmaker");
        // With the prototype switched off only the client acts, so the match is listed exactly
        // with the keys given in `data`.
        other.Get<MatchmakingPrototype>().SetEnabled(false);
        other.Get<MatchmakingClient>().CreateMatch(4, std::move(data));
        sim.Run(1);
    }

    Simulation sim;
    // Does not own the apps; they come from `sim`.
    std::vector<SimulatedApp*> apps;
};

TEST_F(PrototypesTest, PeersMeetByRoomIdAndSitInACircleOnEveryScreen)
{
    SimulatedApp& host = Launch("multiplayer");
    SimulatedApp& second = Launch("multiplayer");
    SimulatedApp& third = Launch("multiplayer");
    Press(host, "CreateRoom");
    EXPECT_THAT(Screen(host), HasSubstr("Status: Match Created"));

    // The host's match already holds room id 1234, so this creation is refused, and the second app
    // can still join afterwards.
    Press(second, "CreateRoom");
    EXPECT_THAT(second.log, Contains(HasSubstr("同じルームIDのマッチがあるため")));
    Replace(second, "1234", "9");
    Press(second, "JoinRoom");
    EXPECT_THAT(second.log, Contains(HasSubstr("Nothing matches")));
    Replace(second, "9", "1234");
    Replace(second, "player", "はな");
    Press(second, "JoinRoom");
    Press(third, "JoinRoom");
    EXPECT_THAT(Screen(second), HasSubstr("Status: Match Joined"));
    EXPECT_THAT(Screen(host), HasSubstr("参加者 3人\nplayer（自分）\nはな\nplayer\n"));

    for (SimulatedApp* app : apps) {
        // PlayerList() is static, so the app whose players are to be checked has to be entered
        // first.
        app->Enter();
        ASSERT_EQ(NetPlayerTest::PlayerList().size(), 3);
        for (const auto& player : NetPlayerTest::PlayerList()) {
            // Ids 1, 2 and 3 sit at 0, 120 and 240 degrees. Id 2 gives sin 0.866 and cos -0.5, so
            // it belongs at about (4.33, 0, -2.5) on the circle of radius 5.
            const float angle = 120.0F * static_cast<float>(player->Identity().Id() - 1) * DegreesToRadians;
            const Vector3 outwards{std::sin(angle), 0, std::cos(angle)};
            EXPECT_LT(Length(player->GetTransform().Position() - outwards * 5), 0.001);
            // The forward axis and `outwards` cancel out only if the player looks at the centre.
            EXPECT_LT(Length(player->GetTransform().Rotation() * ForwardAxis + outwards), 0.001);
            EXPECT_EQ(player->myCamera->IsRunning(), player->IsLocalPlayer());
        }
    }

    Press(second, "LeaveRoom");
    EXPECT_THAT(Screen(third), HasSubstr("参加者 2人"));
    // When the host leaves, its match goes with it. That frees the room id, so the third app can
    // now create the room that was refused to the second one.
    Press(host, "LeaveRoom");
    EXPECT_THAT(Listed(host, "1234"), IsEmpty());
    Press(third, "CreateRoom");
    EXPECT_THAT(Screen(third), HasSubstr("Status: Match Created"));
}

TEST_F(PrototypesTest, AListedMatchIsJoinedChangedAndLeft)
{
    SimulatedApp& host = Launch("matchmaker");
    SimulatedApp& guest = Launch("matchmaker");
    Press(host, "Host");
    Press(guest, "List matches");
    // The button of a listed match carries the match's name, which is also the room id that Listed
    // asks for below.
    Press(guest, "tarn");
    EXPECT_THAT(Screen(guest), HasSubstr("参加者 2人"));
    EXPECT_THAT(Screen(guest), Not(HasSubstr("Set match data")));

    EXPECT_EQ(Listed(guest, "tarn").at(0).Integer("eloScore"), 200);
    // Only the host has this button. The new score has to reach the service, while the guest has
    // to show the address and port that the service now lists.
    Press(host, "Set match data");
    const Match match = Listed(guest, "tarn").at(0);
    EXPECT_EQ(match.Integer("eloScore"), 50);
    EXPECT_THAT(Screen(guest),
                HasSubstr(Format("Host Address: {}\nHost Port: {}\n", match.Text(MatchKeyHostAddress).value(),
                                 match.Integer(MatchKeyHostPort).value())));

    Press(guest, "Disconnect");
    EXPECT_EQ(Screen(guest), "Host\nList matches\n");
    EXPECT_THAT(Screen(host), HasSubstr("参加者 1人"));

    // Without the relay the host has to fall back to its first two buttons by itself, as the guest
    // did after pressing "Disconnect".
    sim.servers.StopRelay();
    sim.Run(1);
    EXPECT_EQ(Screen(host), "Host\nList matches\n");
    EXPECT_THAT(Listed(guest, "tarn"), IsEmpty()) << "a host that has lost its relay takes its match back";
}

TEST_F(PrototypesTest, MatchesThatLackKeysAreLoggedAndLeaveTheControlsUsable)
{
    // A room id has one match at most, so a second one is never listed.
    Publish({{MatchKeyRoomId, "1234"}});
    // Refused because 1234 is taken, which is why the message about two or more hits must be
    // missing from the log below.
    Publish({{MatchKeyRoomId, "1234"}, {"Match name", "twice"}});
    Publish({{MatchKeyRoomId, "tarn"}, {"Match name", "hollow"}});

    SimulatedApp& byId = Launch("multiplayer");
    Press(byId, "JoinRoom");
    EXPECT_THAT(byId.log, Not(Contains(HasSubstr("2件以上ヒットしたため"))));
    EXPECT_THAT(byId.log, Contains(HasSubstr("has no \"externalIP\"")));
    // The failed join must leave the field and buttons working. Another id is needed because the
    // published match still occupies 1234.
    Replace(byId, "1234", "5");
    Press(byId, "CreateRoom");
    EXPECT_THAT(Screen(byId), HasSubstr("Status: Match Created"));

    SimulatedApp& byList = Launch("matchmaker");
    Press(byList, "List matches");
    // The match of room 1234 has no "Match name" and gets no button, so "hollow" is the only one
    // listed.
    EXPECT_EQ(Screen(byList), "Host\nList matches\nhollow\n");
    Press(byList, "hollow");
    EXPECT_THAT(byList.log, Contains(HasSubstr("names no host")));
    EXPECT_FALSE(byList.Get<MatchmakingClient>().CurrentMatch());
}

TEST_F(PrototypesTest, TheVoiceSceneCarriesLinesWhispersAndSpeechUntilMuted)
{
    SimulatedApp& host = Launch("voice");
    SimulatedApp& guest = Launch("voice");
    SimulatedApp& bystander = Launch("voice");
    // Sent before any room is entered, so there is no player to speak for; the line is logged and
    // must not turn up in the chats below.
    guest.Get<VoiceCommsTextChat>().SendTextMessage("Global", "early");
    EXPECT_THAT(guest.log, Contains(HasSubstr("no local player")));

    Press(host, "CreateRoom");
    Press(guest, "JoinRoom");
    Press(bystander, "JoinRoom");
    sim.Run(1);
    const auto send = [&](SimulatedApp& app, const std::string& line) {
        Replace(app, "", line);
        Press(app, "送信");
    };
    send(guest, "こんにちは");
    send(guest, "");
    // The field that says "Global" holds the addressee. A player's id in it turns the line into a
    // whisper, here from player 1 to player 2.
    Replace(host, "Global", "2");
    send(host, "内緒");
    // There is no player 7, so the line is not sent.
    Replace(host, "2", "7");
    send(host, "迷子");
    EXPECT_THAT(Screen(host), HasSubstr("7\n迷子\n送信")) << "a line for nobody stays in its field";
    // A whisper shows for its sender and its addressee, while the bystander sees the global line
    // alone.
    for (const SimulatedApp* app : {&host, &guest})
        EXPECT_THAT(Screen(*app), HasSubstr("チャット\n2 → Global: こんにちは\n1 → 2（個別）: 内緒\nミュート"));
    EXPECT_THAT(Screen(bystander), HasSubstr("チャット\n2 → Global: こんにちは\nミュート"));

    // Recording starts before the guest speaks, and the run outlasts the speech of 0.6, so a blank
    // recording means that nothing was carried over.
    const auto hostHearsGuest = [&] {
        host.sound->StartRecording();
        guest.sound->Say(Speech(0.6));
        sim.Run(1.3);
        return !audio::IsBlank(host.sound->Played());
    };
    EXPECT_TRUE(hostHearsGuest());
    // The button's text tells the present state, so muting presses the one that says off, and
    // unmuting then has to look for the one that says on.
    Press(guest, "ミュート：オフ");
    EXPECT_FALSE(hostHearsGuest());
    Press(guest, "ミュート：オン");
    EXPECT_TRUE(hostHearsGuest());
}

} // namespace
} // namespace velmo::test
