/*
 * Tests the voice between real processes, with one client whose datagrams are lost and a host that
 * at times draws no frames. This process plays the counselor: a Visitor brings it into the room,
 * and a second window driver then takes over. Each call of Speak yields a tape of what the talker
 * said and what the others' speakers played, which Listeners turns into names. When the run
 * function is passed along, the host keeps drawing while the sound plays, and the name labels and
 * the mute button are observed.
 */
#include "platform/controls/image.h"
#include "room/connection/velmo_player_manager.h"
#include "ui/name_labels/velmo_user_name_ui.h"
#include "virtual_sound/talking_visitor.h"
#include "visitor/visitor.h"

#include <set>

#include <gmock/gmock.h>

namespace velmo::test {
namespace {

constexpr double SpeechSeconds = 2.5;

/// Who heard the talker's words. It asks little of the timing, which a loaded machine upsets.
std::vector<std::string> Listeners(const Tape& tape)
{
    constexpr double Piece = 0.1;
    std::vector<std::string> listeners;
    for (const auto& [user, ear] : tape.ears) {
        int recognised = 0;
        // Each tenth of a second is looked for on its own, from its own time up to 0.6 seconds
        // later. The piece from 1.0 may thus arrive half a second late, and the delay may change
        // from piece to piece.
        for (double at = 0; at < SpeechSeconds - Piece; at += Piece)
            recognised += Locate(Between(tape.mouth, at, at + Piece), Between(ear, at, at + 0.6)).correlation > 0.6;
        // Five of about 24 pieces are enough. Sound with fewer is reported as garbled, so an empty
        // result means silence everywhere.
        if (recognised >= 5)
            listeners.push_back(user);
        else if (!audio::IsBlank(ear))
            listeners.push_back(user + ", garbled");
    }
    return listeners;
}

/// The counselor's application is this process, so that the test can click, look and hold up its frames. The
/// clients and the servers are processes of their own, and all sound goes through a private sound server.
TEST(VoiceProcesses, PeopleHearEachOtherWithoutUdpAndThroughAStalledHostUntilTheyMute)
{
    using testing::ElementsAre;
    const LocalServer server;
    const VirtualSoundCard card({"counselor", "client1", "client2"});
    card.UseHere("counselor");
    char name[] = "test";
    // The second element stays null, as the argument list of a program ends with a null pointer.
    std::array<char*, 2> argv{name};
    int argc = 1;
    Application application(argc, argv.data(),
                            {.config = server.Config(),
                             .dataDir = server.folder / "counselor",
                             .microphone = card.Microphone("counselor")});
    World& world = application.GetWorld();
    const World::Scope scope(world);
    // The Visitor is gone after this statement, and its watch with it, while the application stays
    // in the room.
    Visitor(application, {.email = "counselor@example.com", .nickName = "counselor", .size = {{800, 450}}}).Arrive();
    WindowDriver window(world, application.Window());

    const auto client = VisitWithVoice(server, card, "client1");
    // The preloaded library comes ahead of the sanitizer's runtime, which would otherwise refuse
    // to start.
    const auto firewalled = VisitWithVoice(
        server, card, "client2", {"LD_PRELOAD=" NO_DATAGRAMS_LIBRARY, "ASAN_OPTIONS=verify_asan_link_order=0"});
    const auto hasVoice = [](const auto& player) { return player->voiceId.Value().has_value(); };
    window.WaitUntil(
        "everyone's voice", [&] { return std::ranges::count_if(VelmoPlayerManager::PlayerList(), hasVoice) == 3; },
        180);
    window.Wait(1); // the last chime fades

    float fullest = 0;
    std::set<std::string> speakingIcons;
    // Keeps the highest fill of the mute button and the icons of speaking labels over all frames,
    // as a single look might fall into a pause. The icons gather until the end of the test.
    const auto run = [&] {
        window.WaitFrames(1);
        fullest = std::max(fullest, window.Find("MuteButton")->GetComponent<Image>()->FillAmount());
        for (const auto& label : world.Root().GetComponentsInChildren<VelmoUserNameUI>()) {
            if (const Sprite& icon = label->voiceChatStateIndicator->sprite; icon != label->notSpeakingSprite)
                speakingIcons.insert(label->playerNameLabel->text + " " + icon.Icon());
        }
    };
    const Samples speech = Speech(SpeechSeconds);
    EXPECT_THAT(Listeners(card.Speak("counselor", speech, run)), ElementsAre("client1", "client2"));
    EXPECT_GT(fullest, 0.1f);
    // While the counselor talks, no label may show as speaking, not even the counselor's own.
    EXPECT_THAT(speakingIcons, testing::IsEmpty());
    EXPECT_THAT(Listeners(card.Speak("client2", speech, run)), ElementsAre("client1", "counselor"));
    // At least two different icons show that the indicator moves with the voice, and all of them
    // belong to the talker.
    EXPECT_THAT(speakingIcons,
                testing::AllOf(testing::SizeIs(testing::Ge(2)), testing::Each(testing::StartsWith("client2"))));
    // Proves that the library was at work, so client2 was heard without its datagrams.
    EXPECT_THAT(firewalled->Errors(), testing::HasSubstr("datagrams are being lost"));

    // The host gets no frame for as long as these take.
    EXPECT_THAT(Listeners(card.Speak("client1", speech)), ElementsAre("client2", "counselor"));
    // Gives the host a moment to draw between two stretches without frames.
    window.WaitFrames(2);
    EXPECT_THAT(Listeners(card.Speak("counselor", speech)), ElementsAre("client1", "client2"));

    window.Click("MuteButton");
    EXPECT_THAT(Listeners(card.Speak("counselor", speech, run)), testing::IsEmpty());
}

} // namespace
} // namespace velmo::test
