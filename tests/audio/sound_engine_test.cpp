/*
 * Drives a `SoundEngine` on simulated devices, where time passes as a test steps it. The fixture
 * speaks into a device, runs the engine and judges what the tap heard, what the speaker played and
 * how many lines were logged. Two tests do without the fixture: one on echo cancelling, one on the
 * samples handed over as its reference.
 */
#include "platform/audio/engine/sound_engine.h"
#include "platform/scene/world.h"
#include "sounds/simulated_call.h"
#include "sounds/stepped_sound_devices.h"

#include <gmock/gmock.h>

namespace velmo::test {
namespace {

using namespace audio;

class SoundEngineTest : public testing::Test {
protected:
    SoundEngineTest()
    {
        world.log.write = [this](log::Level, std::string_view) { ++warnings; };
        devices.StartRecording();
    }

    void Run(double seconds)
    {
        for (long steps = std::lround(seconds * 100); steps > 0; --steps)
            engine.Update(0.01);
    }

    void Listen(const std::string& microphone)
    {
        // The new microphone is opened before `emplace` drops the former tap, as arguments are
        // evaluated first.
        tap.emplace(engine.OpenMicrophone(microphone),
                    [this](const Frame& frame) { heard.insert(heard.end(), frame.begin(), frame.end()); });
    }

    bool Hears(const std::string& microphone)
    {
        heard.clear();
        devices.Say(Speech(0.5), microphone);
        Run(1);
        return Level(heard) > 0.01;
    }

    int warnings = 0;
    World world;
    World::Scope scope{world};
    SteppedSoundDevices devices{{"built in", "headset"}};
    SoundEngine engine{devices};
    Samples heard;
    // Declared last, so that it is destroyed before the engine and before `heard`, which it writes
    // to.
    std::optional<MicrophoneTap> tap;
};

// Three voices at three times the amplitude ask for nine times the vowel. Clipping would bend the
// wave and lower the correlation; turning it down keeps the shape.
TEST_F(SoundEngineTest, LoudVoicesTogetherAreTurnedDownAndNotClipped)
{
    Samples loud = Vowel('A', 1);
    for (float& sample : loud)
        sample *= 3;
    for (int voice = 0; voice < 3; ++voice)
        engine.PlayOnce(loud);
    Run(2);
    const Samples played = devices.Played();
    EXPECT_LT(std::ranges::max(played), 1);
    EXPECT_GT(std::ranges::min(played), -1);
    EXPECT_GT(Locate(Between(loud, 0.1, 1), played).correlation, 0.99);

    // The sample-for-sample match below also shows that the turning down has ended by now.
    devices.StartRecording();
    engine.PlayOnce(Vowel('A', 1));
    Run(1);
    EXPECT_TRUE(devices.Played() == Vowel('A', 1)) << "one voice passes untouched";
}

TEST_F(SoundEngineTest, AnUnpluggedMicrophoneWarnsOnceAndARestartRecovers)
{
    Listen("headset");
    EXPECT_TRUE(Hears("headset"));
    EXPECT_FALSE(devices.IsCapturing("built in"));

    devices.Unplug("headset");
    Run(3);
    // This restart fails as well, but it belongs to the same failure and adds no warning.
    engine.RestartMicrophones();
    EXPECT_FALSE(Hears("built in")) << "no other microphone takes its place unasked";
    EXPECT_EQ(warnings, 1);

    devices.Plug("headset");
    engine.RestartMicrophones();
    EXPECT_TRUE(Hears("headset"));

    devices.Unplug("headset");
    Run(1);
    EXPECT_EQ(warnings, 2) << "a new failure is told again";
    Listen("");
    EXPECT_TRUE(Hears("built in"));
    tap.reset();
    EXPECT_FALSE(devices.IsCapturing("built in"));
}

TEST_F(SoundEngineTest, WithoutAnyDeviceThereIsOneWarningAndNoSoundIsSavedUp)
{
    devices.Unplug("built in");
    devices.Unplug("headset");
    devices.SetSpeakerPlugged(false);
    for (int visit = 0; visit < 2; ++visit) {
        Listen("");
        Run(1);
        tap.reset();
        Run(1);
        // No speaker is there to take this; the blank check below shows that it is not played
        // late.
        engine.PlayOnce(Vowel('A', 1));
    }
    EXPECT_EQ(warnings, 1);

    devices.Plug("headset");
    devices.SetSpeakerPlugged(true);
    Listen("");
    EXPECT_TRUE(Hears("headset"));
    EXPECT_TRUE(IsBlank(devices.Played()));
    engine.PlayOnce(Vowel('A', 1));
    Run(1);
    EXPECT_FALSE(IsBlank(devices.Played()));
}

// From 3 to 6 s only the loudspeaker talks, so what is left is echo; from 6 s both talk and the
// user must survive.
TEST(Loudspeaker, ItsEchoIsCancelledWhileTheUserIsStillHeard)
{
    const Samples far = Join({Silence(0.5), Speech(7.5)});
    const Samples near = Join({Silence(6), Speech(2, Talker::Man, 7)});
    for (const double echoSeconds : {0.005, 0.08}) {
        const auto [microphone, cleaned] = TalkOverLoudspeaker(far, near, echoSeconds);
        EXPECT_GT(Decibels(Level(Between(microphone, 3, 6)) / Level(Between(cleaned, 3, 6))), 40) << echoSeconds;
        EXPECT_GT(Locate(Between(near, 6, 7.9), Between(cleaned, 6, 8)).correlation, 0.6) << echoSeconds;
    }
}

TEST(EchoReference, HandsOnEachPlayedSampleOncePausesWhileTheSpeakerIsDryAndSkipsOnlyALastingSurplus)
{
    // Each sample tells its own place; 0 is silence.
    struct Counting : Playable {
        float next = 0;
        bool MixInto(std::span<float> output) override
        {
            // Dividing by a power of two is exact, so rounding gives the place back: sample 48000
            // travels as about 0.0458.
            std::ranges::generate(output, [this] { return ++next / (1 << 20); });
            return true;
        }
    };
    SteppedSoundDevices devices;
    Speaker speaker;
    speaker.Open(devices);
    speaker.Play(std::make_shared<Counting>());
    EchoReference reference;
    long last = 0;
    long silent = 0;
    long skipped = 0;
    const auto frameAfter = [&](double playedSeconds) {
        devices.Advance(playedSeconds);
        for (const float sample : reference.Next(speaker, 0)) {
            const long place = std::lround(sample * (1 << 20));
            silent += place == 0;
            // Consecutive samples add 0, and a step from 5 to 9 adds 3.
            if (place != 0)
                skipped += place - std::exchange(last, place) - 1;
        }
    };

    frameAfter(0.1037);
    EXPECT_EQ(last, speaker.PlayedCount());
    silent = 0;
    skipped = 0;
    // In pairs the speaker keeps pace: 4 ms leave a 10 ms frame 6 ms short, then 16 ms bring 6 ms
    // too many, which serve the next.
    for (int frame = 0; frame < 200; ++frame)
        frameAfter(frame % 2 ? 0.016 : 0.004);
    EXPECT_LT(silent, FrameSamples) << "only until the first early frame";

    // The microphone goes on for 50 ms while the speaker, whose device has 6 ms in hand, plays nothing.
    silent = 0;
    for (int frame = 0; frame < 5; ++frame)
        frameAfter(0);
    for (int frame = 0; frame < 20; ++frame)
        frameAfter(0.01);
    // Five frames want 50 ms, or 2400 samples; 288 are in hand, so 2112 are silent, and none once
    // playing resumes.
    EXPECT_EQ(silent, SamplesIn(50) - 288);
    EXPECT_EQ(skipped, 0);

    // The speaker's device takes 50 ms more than the microphone does.
    devices.Advance(0.05);
    for (int frame = 0; frame < 200; ++frame)
        frameAfter(0.01);
    EXPECT_EQ(last, speaker.PlayedCount());
    EXPECT_GT(skipped, 0);
    EXPECT_LE(skipped, SamplesIn(50));
}

TEST_F(SoundEngineTest, SteadyNoiseIsTurnedDown)
{
    Listen("");
    devices.Say(Noise(4, 0.01f));
    Run(4);
    // The first three seconds are left for the engine to settle on the noise.
    EXPECT_LT(Level(Between(heard, 3, 4)), 0.004);
}

} // namespace
} // namespace velmo::test
