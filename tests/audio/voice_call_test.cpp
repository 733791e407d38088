/*
 * Sends synthetic speech through the voice path and measures how alike and how late it comes out.
 * Most tests use `HearOver` with a link that may lose, delay or stall packets; the others handle
 * packets themselves, to control their bytes, their sender or the moment of the speaker's
 * callbacks. Seeds are fixed, so that a run can be repeated.
 */
#include "platform/audio/engine/sound_engine.h"
#include "platform/audio/voice/voice_receiver.h"
#include "platform/audio/voice/voice_sender.h"
#include "sounds/simulated_call.h"
#include "sounds/stepped_sound_devices.h"

#include <gmock/gmock.h>

#include <random>

namespace velmo::test {
namespace {

using namespace audio;

std::vector<VoicePacket> PacketsOf(SampleView sound)
{
    std::vector<VoicePacket> packets;
    VoiceSender sender;
    FrameAssembler().Add(sound, [&](const Frame& frame) {
        // A frame without a result is not sent, so the list may have gaps in its frame numbers.
        if (auto packet = sender.Process(frame, false))
            packets.push_back(std::move(*packet));
    });
    return packets;
}

Samples Mix(Samples sound, SampleView other)
{
    // Stops at the shorter of the two; the rest of `sound` stays as it is.
    std::ranges::transform(sound, other, sound.begin(), std::plus());
    return sound;
}

TEST(VoiceCall, ACleanLinkCarriesSpeechFaithfullyAndAtOnce)
{
    const Samples said = Join({Silence(0.5), Speech(1), Silence(3), Speech(1, Talker::Man)});
    const Samples heard = HearOver(RoughLink(0, 0), said);
    // The words start after 0.5 s and, past a pause of 3 s, after 0.5 + 1 + 3 = 4.5 s.
    for (const double start : {0.5, 4.5}) {
        const Likeness word = DelayAt(start, said, heard);
        EXPECT_GT(word.correlation, 0.9);
        EXPECT_LT(word.delayMilliseconds, 25);
    }
    EXPECT_TRUE(IsBlank(Between(heard, 2, 4.4)));
}

TEST(VoiceCall, OnlySpeechIsSentAndItsSoftStartIsKept)
{
    for (const float roomNoise : {0.0001f, 0.001f}) {
        const Samples breath = Noise(0.08, roomNoise * 10);
        const Samples said = Mix(Join({Silence(2), breath, Speech(1), Silence(2)}), Noise(5.08, roomNoise));
        const std::vector<VoicePacket> packets = PacketsOf(said);
        // Breath and speech make 8 + 100 = 108 frames of 10 ms, and 1 to 41 more are allowed. The
        // 2 s of silence are frames 0 to 199, so sending begins with the breath's very first
        // frame.
        ASSERT_THAT(packets, testing::SizeIs(testing::AllOf(testing::Gt(108), testing::Lt(150))));
        EXPECT_EQ(packets.front().frame, 200u);
        EXPECT_TRUE(packets.back().last);
        EXPECT_TRUE(std::ranges::all_of(packets, [](auto& packet) { return packet.coded.size() == CodedFrameSize; }));
    }
    EXPECT_EQ(PacketsOf(Join({Silence(1), Vowel('A', 8)})).size(), 800u) << "a long, even sound is no noise";
}

TEST(VoiceCall, LossAndJitterLeaveNoGapAndLittleDelay)
{
    const Samples said = Speech(8);
    for (const unsigned seed : {1, 2, 3}) {
        const Samples heard = HearOver(RoughLink(0.1, 0.04, seed), said);
        EXPECT_LT(LongestGap(Between(heard, 0.1, 8)), 10);
        // The lower bound shows that the receiver waits for late packets, the upper one that it
        // waits little longer.
        const Likeness late = DelayAt(7, said, heard);
        EXPECT_GT(late.correlation, 0.7);
        EXPECT_THAT(late.delayMilliseconds, testing::AllOf(testing::Gt(45), testing::Lt(70)));
    }
}

TEST(VoiceCall, TheDelayShrinksAgainEvenWithoutAPause)
{
    // The troubles end by 3 s; 4 s later the delay has to be back under the clean link's bound,
    // though the speech leaves no pause to catch up in.
    const std::map<std::string, LinkModel> troubles{
        {"short stall", StalledLink(2.7, 3)},
        {"long stall", StalledLink(1, 3)},
        {"outage", [](double sentAt) { return sentAt > 1 && sentAt < 3 ? std::nullopt : std::optional(0.0); }},
    };
    const Samples said = Speech(8, Talker::Man);
    for (const auto& [name, link] : troubles) {
        const Likeness later = DelayAt(7, said, HearOver(link, said));
        EXPECT_GT(later.correlation, 0.7) << name;
        EXPECT_LT(later.delayMilliseconds, 25) << name;
    }
}

TEST(VoiceCall, JitterThatPassesCostsDelayOnlyUntilAPause)
{
    const LinkModel rough = RoughLink(0, 0.15);
    // Jitter ends at 3 s. The speech runs to 5.5 s and goes on at 6 s, so the probe at 5 s still
    // finds the delay and the one at 7 s must not.
    const LinkModel passing = [&](double sentAt) { return sentAt < 3 ? rough(sentAt) : 0; };
    const Samples said = Join({Speech(5.5, Talker::Man), Silence(0.5), Speech(2, Talker::Man, 2)});
    const Samples heard = HearOver(passing, said);
    EXPECT_GT(DelayAt(5, said, heard).delayMilliseconds, 100) << "no time is taken out of speech";
    const Likeness later = DelayAt(7, said, heard);
    EXPECT_GT(later.correlation, 0.7);
    EXPECT_LT(later.delayMilliseconds, 25);
}

/// Mostly even, like a busy machine's loopback, with a share of packets held up by 12 ms and a share lost.
LinkModel UnevenLink(double lateShare, double lossShare, unsigned seed)
{
    // The generator lives in the closure and moves on with each packet, so a seed gives the same
    // losses again. A late packet takes 12 to 15 ms, the others up to 3 ms.
    return [=, random = std::mt19937(seed)](double) mutable -> std::optional<double> {
        std::uniform_real_distribution share;
        if (share(random) < lossShare)
            return std::nullopt;
        return share(random) * 0.003 + (share(random) < lateShare ? 0.012 : 0);
    };
}

/// Phrases of 1.2 s between pauses of 0.6 s, by two talkers in turn.
class Phrases {
public:
    static constexpr double PhraseSeconds = 1.2;
    static constexpr double PauseSeconds = 0.6;
    static constexpr int Count = 6;

    Phrases()
    {
        for (int phrase = 0; phrase < Count; ++phrase)
            said = Join(
                {said, Speech(PhraseSeconds, phrase % 2 ? Talker::Man : Talker::Woman, phrase), Silence(PauseSeconds)});
    }

    /// Each phrase must be heard whole, soon, and with one delay from its start to its end.
    void ExpectEachKeepsOneDelay(SampleView heard) const
    {
        for (int phrase = 0; phrase < Count; ++phrase) {
            SCOPED_TRACE(testing::Message() << "phrase " << phrase);
            // Phrase 2, for example, starts at 0.6 + 2 * 1.8 = 4.2 s.
            const double start = PauseSeconds + phrase * (PhraseSeconds + PauseSeconds);
            const SampleView words = Between(said, start, start + PhraseSeconds);
            // The extra 0.2 s leave room to find a phrase that comes late, instead of cutting its
            // end off.
            const Likeness whole = Locate(words, Between(heard, start, start + PhraseSeconds + 0.2));
            EXPECT_GT(whole.correlation, 0.8);
            EXPECT_LT(whole.delayMilliseconds, 40);
            for (const double probe : {0.0, 0.4, 0.8}) {
                const Likeness part = DelayAt(start + probe, said, heard);
                // A quarter of a millisecond is 12 samples, so a shift within the phrase shows up
                // even when it is small.
                EXPECT_NEAR(part.delayMilliseconds, whole.delayMilliseconds, 0.25) << "at " << probe << " s";
            }
        }
    }

    Samples said = Silence(PauseSeconds);
};

TEST(VoiceCall, EveryPhraseKeepsOneDelayAndItsLikenessThroughLateAndLostPackets)
{
    const Phrases phrases;
    for (const auto& [lateShare, lossShare] : {std::pair{0.01, 0.0}, {0.02, 0.02}}) {
        for (const unsigned seed : {1, 2, 3}) {
            SCOPED_TRACE(testing::Message() << lateShare << " late, " << lossShare << " lost, seed " << seed);
            phrases.ExpectEachKeepsOneDelay(HearOver(UnevenLink(lateShare, lossShare, seed), phrases.said));
        }
    }
}

// Here the packets come in time and it is the speaker that stumbles. Arrivals and playing share
// one clock, counted in samples, and the packets are the same for the three seeds.
TEST(VoiceCall, EveryPhraseKeepsOneDelayWhileTheSpeakersCallbacksComeLate)
{
    constexpr std::size_t Block = 240;
    constexpr std::size_t Transit = SamplesIn(2);
    const Phrases phrases;
    std::multimap<std::size_t, Bytes> arrivals;
    VoiceSender sender;
    std::size_t captured = 0;
    FrameAssembler().Add(Join({phrases.said, Silence(0.5)}), [&](const Frame& frame) {
        // Counted for unsent frames too, so that it stays the time of capture. The first frame
        // ends at 480 and, if sent, arrives at 480 + 96 = 576, in the round where `played` is 720.
        captured += frame.size();
        if (const auto packet = sender.Process(frame, false))
            arrivals.emplace(captured + Transit, WriteVoicePacket(*packet));
    });

    for (const unsigned seed : {1, 2, 3}) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        SteppedSoundDevices devices;
        SoundEngine engine(devices);
        const auto receiver = std::make_shared<VoiceReceiver>();
        engine.Play(receiver);
        devices.StartRecording();
        // Now and then, on average every 0.3 s, the callback comes 2 to 12 ms later than the device can wait.
        std::mt19937 random(seed);
        // The chance for each block of 5 ms is 240 / 14400, or 1 in 60.
        std::bernoulli_distribution late(Block / (0.3 * SampleRate));
        std::uniform_real_distribution lateness(0.002, 0.012);
        auto next = arrivals.begin();
        for (std::size_t played = 0; played < captured; played += Block) {
            for (; next != arrivals.end() && next->first <= played; ++next)
                receiver->Receive(transport::HostPeer, next->second);
            if (late(random))
                devices.HoldBackSpeaker(lateness(random));
            engine.Update(static_cast<double>(Block) / SampleRate);
        }
        phrases.ExpectEachKeepsOneDelay(devices.Played());
    }
}

TEST(VoiceCall, SoundCardsThatDriftApartBuildUpNeitherDelayNorGaps)
{
    const Samples said = Speech(20);
    for (const double speed : {0.997, 1.003}) {
        const Samples heard = HearOver(RoughLink(0, 0), said, speed);
        // Stops short of 19.94 s, the earlier of the two ends, so that the end is not taken for a
        // gap.
        EXPECT_LT(LongestGap(Between(heard, 0.1, 19.8)), 10);
        // 19.94 or 20.06 s. Sound just before this point and none from 50 ms after it show that
        // the end is not cut off and no delay has piled up.
        const double endsAt = 20 * speed;
        EXPECT_GT(Level(Between(heard, endsAt - 0.02, endsAt)), 0.01);
        EXPECT_LT(Level(Between(heard, endsAt + 0.05, endsAt + 0.1)), 0.001);
    }
}

TEST(VoiceCall, MalformedAndRepeatedPacketsChangeNothing)
{
    const std::vector<VoicePacket> packets = PacketsOf(Speech(1));
    const auto hear = [&](const std::function<std::vector<Bytes>(std::size_t)>& intruders) {
        VoiceReceiver receiver;
        Samples heard(packets.size() * FrameSamples);
        for (std::size_t i = 0; i < packets.size(); ++i) {
            for (const Bytes& intruder : intruders(i))
                receiver.Receive(2, intruder);
            receiver.Receive(2, WriteVoicePacket(packets[i]));
            receiver.MixInto(std::span(heard).subspan(i * FrameSamples, FrameSamples));
        }
        return heard;
    };
    const Samples undisturbed = hear([](std::size_t) { return std::vector<Bytes>(); });
    // Two blank results would be equal as well.
    ASSERT_GT(Level(undisturbed), 0.05);

    EXPECT_TRUE(undisturbed == hear([&](std::size_t i) {
                    // The intruders carry other speech under the number that is due and come
                    // before the real packet, so one that was accepted would be heard.
                    VoicePacket other = packets[(i + 30) % packets.size()];
                    other.frame = packets[i].frame;
                    std::vector<Bytes> bad(5, WriteVoicePacket(other));
                    bad[0].clear();
                    bad[1].pop_back();
                    bad[2].push_back(0);
                    bad[3][4] = 2; // neither last nor not
                    bad[4][6] = 0xf8; // announces 20 ms
                    // A true copy of an earlier packet: at `i` = 10 it is the one at 5 again.
                    if (i > 0)
                        bad.push_back(WriteVoicePacket(packets[i / 2]));
                    return bad;
                }));
}

TEST(VoiceCall, AWildSenderHarmsOnlyItsOwnVoice)
{
    const Samples said = Speech(1);
    VoiceReceiver receiver;
    Samples heard(said.size() + SamplesIn(100));
    for (VoicePacket packet : PacketsOf(said)) {
        const std::uint32_t frame = packet.frame;
        receiver.Receive(2, WriteVoicePacket(packet));
        packet.coded = VoiceEncoder().Encode({});
        // Frames 1, 2 and 3 become 40000000, 80000000 and 4294967292, so the numbers leap to and
        // fro across the 32-bit range.
        packet.frame = frame % 3 == 0 ? 0xffffffff - frame : frame * 40'000'000;
        receiver.Receive(3, WriteVoicePacket(packet));
        // A new sender for each packet, beside the wild one that stays.
        receiver.Receive(100 + frame, WriteVoicePacket(packet));
        receiver.MixInto(std::span(heard).subspan(frame * FrameSamples, FrameSamples));
    }
    EXPECT_GT(DelayAt(0.5, said, heard).correlation, 0.9);
}

} // namespace
} // namespace velmo::test
