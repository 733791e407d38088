/*
 * Checks who hears whom, and what the mute button, the speaking state and the avatar's mouth show,
 * with several applications in one simulation. The fixture brings a counselor and a client into
 * the room, and tests add a third where needed. WhoHears lets one application speak and gives one
 * mark for each application in the order of entry, so "-++" means that the first heard nothing and
 * the other two heard the words. Time passes just when the simulation is run, so the voice
 * start-up has to be run through before speech is expected to arrive.
 */
#include "platform/avatar/blend_shape_proxy.h"
#include "platform/controls/image.h"
#include "room/connection/velmo_player_manager.h"
#include "room/voice/velmo_mic_manager.h"
#include "room/voice/velmo_voice_comms_manager.h"
#include "simulation/room_visit.h"
#include "sounds/sounds.h"
#include "tracking/avatar/avatar_manager.h"

#include <gmock/gmock.h>

namespace velmo::test {
namespace {

using audio::IsBlank;

// Simulated seconds to run after an entry before the voice is expected to work. Before that a
// player may have no voiceId yet.
constexpr double VoiceStartUp = 1.5;

class VoiceTest : public testing::Test {
protected:
    // Every application that took part must end without logged errors, whatever else the test
    // checked.
    void TearDown() override
    {
        for (const SimulatedApp* app : apps)
            EXPECT_THAT(app->errors, testing::IsEmpty());
    }

    // The order of these calls fixes each application's place in the marks of WhoHears.
    SimulatedApp& Enter(const std::string& account, std::string scene = {})
    {
        return *apps.emplace_back(&EnterRoom(sim, account, {.setup = {.scene = std::move(scene)}}));
    }

    // The application stays in apps after leaving, so it keeps its place in the marks. The second
    // of simulation lets the departure take effect.
    void Leave(SimulatedApp& app)
    {
        app.Game().LeaveCounSelingRoom();
        sim.Run(1);
    }

    // The voice starts up anew after this, so the caller runs VoiceStartUp before expecting sound.
    // A failed assertion here ends this helper but not the test that called it.
    void Return(SimulatedApp& app, const std::string& account)
    {
        ReachEntryPanel(app, account);
        PressEnter(app, account);
        ASSERT_TRUE(sim.RunUntil([&] { return HasEntered(app); }));
    }

    /// Has `talker` say something, and tells for each application whether its speaker played that (+), nothing at
    /// all (-) or something else (?).
    std::string WhoHears(SimulatedApp& talker, const std::string& microphone = {})
    {
        const Samples said = Speech(0.6);
        for (SimulatedApp* app : apps)
            app->sound->StartRecording();
        talker.sound->Say(said, microphone);
        // The words last 0.6 seconds, which leaves 0.7 for them to arrive.
        sim.Run(1.3);
        std::string marks;
        for (const SimulatedApp* app : apps) {
            const Samples& played = app->sound->Played();
            // Looks for just the second half of the words, so a lost or distorted beginning does
            // not count against the listener. Complete silence is told apart first.
            marks += IsBlank(played) ? '-' : Locate(Between(said, 0.3, 0.6), played).correlation > 0.6 ? '+' : '?';
        }
        return marks;
    }

    static Image& Indicator(SimulatedApp& app) { return app.Get<Image>("MuteButton"); }

    static float MouthOpening(SimulatedApp& app)
    {
        return app.Get<AvatarManager>().currentAvatarData.blendShapeProxy->GetValue(BlendShapePreset::A);
    }

    // The order of these members matters: the initializers of host and client call Enter, which
    // uses both sim and apps. It also makes the host the first mark and the client the second.
    Simulation sim;
    std::vector<SimulatedApp*> apps;
    SimulatedApp& host = Enter("counselor");
    SimulatedApp& client = Enter("client1");
};

TEST_F(VoiceTest, EveryoneInTheRoomHearsTheOthersOnADesktopOrAPhone)
{
    SimulatedApp& phone = Enter("client2", "mobile");
    sim.Run(VoiceStartUp);
    EXPECT_EQ(WhoHears(host), "-++");
    EXPECT_EQ(WhoHears(client), "+-+");
    EXPECT_EQ(WhoHears(phone), "++-");

    phone.sound->Say(Vowel('A', 0.4));
    sim.Run(0.3);
    EXPECT_GT(MouthOpening(phone), 0.5f) << "with no face in view, the phone's avatar follows the voice";

    Leave(client);
    // The client's words reach no one, and below, the host's words reach just the phone.
    EXPECT_EQ(WhoHears(client), "---");
    EXPECT_EQ(WhoHears(host), "--+");
}

TEST_F(VoiceTest, OnlyTheTalkerShowsAsSpeakingEvenWithoutASpeaker)
{
    // Speaking must be recognised from the incoming voice even when nothing can be played.
    host.sound->SetSpeakerPlugged(false);
    sim.Run(VoiceStartUp);
    const auto speaking = [&] {
        std::string names;
        VoiceComms& comms = host.Get<VoiceComms>();
        // Reads the voiceId of each player without checking it, so this may be called only after
        // the voice start-up.
        for (const auto& player : VelmoPlayerManager::PlayerList()) {
            if (comms.FindPlayer(player->voiceId.Value().value())->IsSpeaking())
                names += player->playerNickName.Value().value();
        }
        return names;
    };
    EXPECT_EQ(speaking(), "");
    client.sound->Say(Speech(1));
    sim.Run(0.3);
    EXPECT_EQ(speaking(), "client1");
    // Now 1.5 seconds have passed since a speech of one second began.
    sim.Run(1.2);
    EXPECT_EQ(speaking(), "");

    client.sound->Say(Speech(2));
    sim.Run(0.3);
    client.Click("MuteButton");
    // The check falls 0.8 seconds into a speech of two, so it is the muting and not the end of the
    // words that stops the speaking.
    sim.Run(0.5);
    EXPECT_EQ(speaking(), "") << "muting sends no last packet";

    // An id must match exactly: "02" and "2x" may not be taken for 2, and the last one is too
    // large for 32 bits.
    for (const char* id : {"", "0", "02", "2x", "-2", "99999999999"})
        EXPECT_FALSE(host.Get<VoiceComms>().FindPlayer(id)) << id;
}

TEST_F(VoiceTest, MutingAtOnceHoldsThroughTheVoiceStartUpAndEndsWithTheVisit)
{
    // Makes sure that the click below really comes before the voice has started, since otherwise
    // the test would prove nothing about the start-up.
    ASSERT_FALSE(client.Get<VelmoPlayerManager>().LocalPlayer()->voiceId.Value()) << "the start-up is still to come";
    client.Click("MuteButton");
    host.sound->StartRecording();
    client.sound->Say(Speech(3));
    sim.Run(3.5);
    EXPECT_TRUE(IsBlank(Between(host.sound->Played(), 0.8, 3.5))) << "after the chime";

    client.Click("MuteButton");
    // The second click has unmuted, so the host hears the client again. The third mutes once more,
    // which leaves the client able to hear.
    EXPECT_EQ(WhoHears(client), "+-");
    client.Click("MuteButton");
    EXPECT_EQ(WhoHears(client), "--");
    EXPECT_EQ(WhoHears(host), "-+");

    Leave(client);
    Return(client, "client1");
    // The client left while muted, yet the new visit begins unmuted.
    EXPECT_EQ(Indicator(client).sprite.Icon(), "microphone");
    sim.Run(VoiceStartUp);
    EXPECT_EQ(WhoHears(client), "+-");
}

TEST_F(VoiceTest, TheIndicatorAndTheMouthFollowTheVoiceUntilMutedAlsoOnASecondVisit)
{
    // The second round finds controls and voice objects that have already been through a visit.
    for (int visit = 0; visit < 2; ++visit) {
        sim.Run(VoiceStartUp);
        EXPECT_EQ(Indicator(client).FillAmount(), 0);
        client.sound->Say(Vowel('A', 1.5));
        sim.Run(0.3);
        const float amplitude =
            client.Get<VoiceComms>().FindPlayer(client.Get<VelmoVoiceCommsManager>().GetVoiceName())->Amplitude();
        EXPECT_GT(amplitude, 0.02f);
        // The fill is five times the amplitude: 0.1 fills half of the indicator.
        EXPECT_NEAR(Indicator(client).FillAmount(), amplitude * 5, 0.001);
        EXPECT_EQ(Indicator(client).color, Color::FromHtml("#00e37b"));
        EXPECT_TRUE(client.Get<Image>("VolumeBackground").IsEnabled());
        EXPECT_GT(MouthOpening(client), 0.5f);

        client.Click("MuteButton");
        // This is 0.8 seconds into a vowel of 1.5, so the mouth closes because of the muting and
        // not because the voice has ended.
        sim.Run(0.5);
        EXPECT_EQ(Indicator(client).sprite.Icon(), "microphone-off");
        EXPECT_EQ(Indicator(client).FillAmount(), 1);
        EXPECT_EQ(Indicator(client).color, Color::FromHtml("#ffffff"));
        EXPECT_FALSE(client.Get<Image>("VolumeBackground").IsEnabled());
        EXPECT_EQ(MouthOpening(client), 0);

        Leave(client);
        Return(client, "client1");
    }
}

TEST_F(VoiceTest, ChoosingOrRestartingAMicrophoneRecoversFromUnplugging)
{
    sim.Run(VoiceStartUp);
    const std::vector<std::string> names = client.sound->MicrophoneNames();
    // The calls to VelmoMicManager name no application, so the client is entered first.
    client.Enter();
    VelmoMicManager::ChangeAudioDevice(names[1]);
    sim.Step(2);
    EXPECT_FALSE(client.sound->IsCapturing(names[0]));
    EXPECT_EQ(WhoHears(client, names[1]), "+-");

    client.log.clear();
    client.sound->Unplug(names[1]);
    // The first microphone is still plugged in, but the client does not change over to it by
    // itself. It still hears the host.
    EXPECT_EQ(WhoHears(client, names[0]), "--");
    EXPECT_EQ(WhoHears(host), "-+");
    // The log was cleared just before the unplugging, so this is the one message that it caused,
    // although words were spoken in the meantime.
    EXPECT_THAT(client.log, testing::ElementsAre(testing::HasSubstr("マイク")));

    client.sound->Plug(names[1]);
    client.Enter();
    VelmoMicManager::RestartMic();
    EXPECT_EQ(WhoHears(client, names[1]), "+-");
}

TEST_F(VoiceTest, TheButtonTellsWhileNoMicrophoneWorksEvenMutedAndComesBackWithOne)
{
    // Puts the button's text, its icon and the warning mark into one string, so that a single
    // comparison covers all three.
    const auto look = [](SimulatedApp& app) {
        const bool marked = app.Get<Image>("MicrophoneMissing").IsEnabled();
        return app.Text("MuteButton") + " " + Indicator(app).sprite.Icon() + (marked ? " marked" : "");
    };
    sim.Run(VoiceStartUp);
    EXPECT_EQ(look(client), "マイクのミュート microphone");

    const std::string microphone = client.sound->MicrophoneNames().front();
    client.sound->Unplug(microphone);
    sim.Run(0.5);
    EXPECT_EQ(look(client), "マイクを使用できません microphone-missing marked");
    EXPECT_FALSE(client.Get<Image>("VolumeBackground").IsEnabled());
    // The click changes nothing to be seen, but it does mute: once the microphone is back, the
    // icon is the muted one.
    client.Click("MuteButton");
    sim.Run(0.5);
    EXPECT_EQ(look(client), "マイクを使用できません microphone-missing marked");

    client.sound->Plug(microphone);
    sim.Run(3.5);
    EXPECT_EQ(look(client), "マイクのミュート microphone-off") << "back without a restart, and still muted";
    client.Click("MuteButton");
    EXPECT_EQ(WhoHears(client, microphone), "+-");

    // One who never had a microphone, as with "--microphone none", is told so from the start of the voice.
    SimulatedApp& without = *apps.emplace_back(&EnterRoom(sim, "client2", {.setup = {.microphones = {}}}));
    sim.Run(VoiceStartUp);
    EXPECT_EQ(look(without), "マイクを使用できません microphone-missing marked");
    without.sound->Plug("USBマイク");
    sim.Run(3.5);
    EXPECT_EQ(look(without), "マイクのミュート microphone");
    // The newcomer is third in apps, so the last mark is its own silence.
    EXPECT_EQ(WhoHears(without, "USBマイク"), "++-");
}

} // namespace
} // namespace velmo::test
