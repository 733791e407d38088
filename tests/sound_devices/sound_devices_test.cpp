/*
 * Tests the system's sound devices against a virtual sound card that can be unplugged, frozen or
 * ended. Streams call back on threads of their own, so the tests share atomics with them or wait
 * for a state instead of expecting it at once. UseHere selects the user whose devices the streams
 * opened next belong to, so it comes before they are made.
 */
#include "platform/audio/devices/system_sound_devices.h"
#include "platform/audio/voice/voice_session.h"
#include "virtual_sound/virtual_sound_card.h"

#include <atomic>
#include <chrono>
#include <thread>

#include <gmock/gmock.h>

namespace velmo::test {
namespace {

using namespace audio;

TEST(SoundDevices, ListsMicrophonesButNotWhatTheMachinePlays)
{
    const VirtualSoundCard card({"a", "b"});
    card.UseHere("a");
    EXPECT_THAT(SystemSoundDevices().MicrophoneNames(), testing::UnorderedElementsAre("a_mic", "b_mic"));
    EXPECT_THAT(SystemSoundDevices("b_mic").MicrophoneNames(), testing::ElementsAre("b_mic"));
    EXPECT_THAT(SystemSoundDevices("none").MicrophoneNames(), testing::IsEmpty());
    // This microphone exists, but the devices object was limited to another name; the next line
    // asks for one that does not exist at all.
    EXPECT_FALSE(SystemSoundDevices("none").OpenMicrophone("a_mic", [](SampleView) {}));
    EXPECT_FALSE(SystemSoundDevices().OpenMicrophone("c_mic", [](SampleView) {}));
}

TEST(SoundDevices, VoicePassesBetweenTheirThreadsAndComesBackAfterUnplugging)
{
    VirtualSoundCard card({"a", "b"});
    SystemSoundDevices devices;
    SoundEngine talkerSound(devices);
    SoundEngine listenerSound(devices);
    const auto talkerPath = std::make_shared<transport::VoicePath>();
    const auto listenerPath = std::make_shared<transport::VoicePath>();
    // Links the two paths directly: the talker's packets arrive at the listener as those of peer
    // 1, while the listener's own packets are dropped.
    talkerPath->Attach(1, [&](Bytes packet) { listenerPath->Deliver(1, packet); });
    listenerPath->Attach(2, [](Bytes) {});
    card.UseHere("b");
    VoiceSession listener(listenerSound, listenerPath);
    card.UseHere("a");
    VoiceSession talker(talkerSound, talkerPath);
    talker.StartSending("a_mic");
    // Held by the test only to see, through Works(), when the unplugging has been noticed.
    const auto microphone = talkerSound.OpenMicrophone("a_mic");

    const auto isHeard = [&](const std::string& user) {
        bool seen = false;
        const Tape tape = card.Speak(user, Speech(1), [&] {
            talkerSound.Update(0.1);
            talker.SetMuted(false);
            // Collected over the whole second, because speech may not be detected at its start.
            // Both ends must show it at the same moment.
            seen |= talker.ActivityOf(1).speaking && listener.ActivityOf(1).speaking;
        });
        // The talker must not hear their own voice.
        EXPECT_TRUE(IsBlank(tape.ears.at("a")));
        return seen && Level(tape.ears.at("b")) > 0.005;
    };
    EXPECT_TRUE(isHeard("a"));

    card.UnplugMicrophone("a");
    EXPECT_TRUE(WaitUntil([&] { return !microphone->Works(); }));
    // The speech now goes to b, whose microphone still works, so it would be heard if the stream
    // had moved there.
    EXPECT_FALSE(isHeard("b")) << "the sound server must not move the stream to another microphone";

    card.PlugMicrophone("a");
    // StartSending is not called again: the restart alone has to bring the voice back.
    talkerSound.RestartMicrophones();
    EXPECT_TRUE(isHeard("a"));
}

TEST(SoundDevices, ASpeakerThatRanDryTellsHowLongItsDeviceWasSilent)
{
    const VirtualSoundCard card({"a"});
    card.UseHere("a");
    std::atomic<std::size_t> dry = 0;
    // The devices object is a temporary, so the speaker has to work on after it is gone.
    const auto speaker = SystemSoundDevices().OpenSpeaker([&](std::span<float>, std::size_t missed) { dry += missed; });
    ASSERT_TRUE(speaker);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    // The device held up to a few tens of milliseconds when the server stopped, and a busy machine may wake the server
    // late.
    for (const int milliseconds : {50, 200}) {
        // Silence from the start of the stream, or from the round before, must not count.
        const std::size_t before = dry;
        card.Freeze(milliseconds / 1000.0);
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        const double silent = static_cast<double>(dry - before) / SamplesIn(1);
        // Freezing for 50 ms must give between 10 and 110 ms of silence, and 200 ms between 160
        // and 260.
        EXPECT_THAT(silent, testing::AllOf(testing::Gt(milliseconds - 40), testing::Lt(milliseconds + 60)));
    }
}

TEST(SoundDevices, StreamsFailAndCloseWhenTheSoundServerEnds)
{
    // Optional, so that the sound server can end while the streams are still open. They are closed
    // only after that, at the end of the test.
    std::optional<VirtualSoundCard> card(std::vector<std::string>{"a"});
    card->UseHere("a");
    SystemSoundDevices devices;
    const auto speaker = devices.OpenSpeaker([](std::span<float>, std::size_t) {});
    const auto microphone = devices.OpenMicrophone("a_mic", [](SampleView) {});
    ASSERT_TRUE(speaker && microphone);
    card.reset();
    EXPECT_TRUE(WaitUntil([&] { return speaker->Failed() && microphone->Failed(); }));
    EXPECT_EQ(speaker->LatencyMilliseconds(), 0);
}

} // namespace
} // namespace velmo::test
