// Delay and echo between two real applications that talk through the relay on virtual sound devices, and what the
// listener hears over simulated bad links.

#include "sounds/simulated_call.h"
#include "support/figure.h"
#include "virtual_sound/conversation.h"

#include <cstdlib>
#include <optional>

using namespace velmo;
using namespace velmo::bench;
using namespace velmo::test;

namespace {

/// The time that the echo canceller gets to learn the room.
constexpr double LearningSeconds = 4;

/// Timing figures depend on how busy the machine was.
double LoadAverage()
{
    double load = 0;
    // `getloadavg` returns how many averages it filled in, so a failure is reported as a load of
    // 0.
    return getloadavg(&load, 1) == 1 ? load : 0;
}

// Compares the levels of both recordings from the end of the learning time up to `seconds`. The
// floor keeps a silent `rest` from causing a division by zero: an echo level of 0.1 then gives a
// ratio of 3276.8 before the conversion to decibels.
double EchoReduction(SampleView echo, SampleView rest, double seconds)
{
    constexpr float SmallestSample = 1.0f / 32768;
    return Decibels(audio::Level(Between(echo, LearningSeconds, seconds))
                    / std::max(audio::Level(Between(rest, LearningSeconds, seconds)), SmallestSample));
}

// All rounds use one conversation, and their delays and likenesses are pooled before any figure is
// taken. If no delay was found at all, `Median` throws on the empty list and main exits with 1
// before anything is printed.
void MeasureRealProcesses()
{
    constexpr int PhraseCount = 10;
    /// A phrase counts as heard faithfully only if it is so in each of several measurements in a row.
    constexpr int Rounds = 3;
    const Conversation conversation(true);
    std::vector<double> delays;
    std::vector<double> likenesses;
    std::optional<Tape> first;
    for (int round = 0; round < Rounds; ++round) {
        const Tape tape = conversation.card.Speak("counselor", Phrases(PhraseCount));
        std::ranges::copy(PhraseDelays(tape, "client1", PhraseCount), std::back_inserter(delays));
        std::ranges::copy(PhraseLikenesses(tape, "client1", PhraseCount), std::back_inserter(likenesses));
        if (!first)
            first = tape;
    }
    PrintFigure("mouth_to_ear", Median(delays), "ms");
    PrintFigure("mouth_to_ear_p90", Percentile(delays, 0.9), "ms");
    // The divisor is every probe of 10 phrases in 3 rounds, so each probe without an entry in
    // `delays` lowers the share.
    PrintFigure("speech_recognised", 100.0 * delays.size() / (ProbesPerPhrase * PhraseCount * Rounds), "%");
    PrintFigure("phrase_likeness_lowest", std::ranges::min(likenesses), "r");
    PrintFigure("phrase_likeness_median", Median(likenesses), "r");
    // The counselor is the one speaking, so the sound at client1's ear is the reference and what
    // comes back to the counselor's own ear is the remaining echo. Only the first round's tape is
    // used, from 4 to 20 seconds.
    PrintFigure("echo_down", EchoReduction(first->ears.at("client1"), first->ears.at("counselor"), 2 * PhraseCount),
                "dB");
    PrintFigure("load_average", LoadAverage(), "processes");
}

void MeasureRoomEcho()
{
    // The leading second of silence shifts the phrases, which is why the window below ends at 21
    // and not at 20 as for the real processes.
    const auto [microphone, cleaned] = TalkOverLoudspeaker(Join({Silence(1), Phrases(10)}), {}, 0.03);
    PrintFigure("room_echo_down", EchoReduction(microphone, cleaned, 21), "dB");
}

void MeasureRoughLink()
{
    constexpr double Seconds = 120;
    const Samples said = Speech(Seconds);
    const Samples heard = HearOver(RoughLink(0.1, 0.04), said);
    // Starting 0.1 seconds in keeps the very beginning of the call from counting as a gap.
    PrintFigure("longest_gap_with_loss_and_jitter", LongestGap(Between(heard, 0.1, Seconds)), "ms");
}

void MeasureStall()
{
    constexpr double StallEnd = 4;
    constexpr double Step = 0.1;
    constexpr double ToleranceMilliseconds = 10;
    const Samples said = Speech(20);
    const Samples heard = HearOver(StalledLink(2, StallEnd), said);
    // Taken at 1 second, before the stall, as the delay to return to.
    const double normal = DelayAt(1, said, heard).delayMilliseconds;
    double normalFrom = StallEnd;
    // Each bad step moves `normalFrom` past itself, so a good stretch followed by a bad one does
    // not count as recovery. If the last bad step is at 5.0, `normalFrom` becomes 5.1 and the
    // figure 1.1 seconds; with no bad step it is 0.
    for (double time = StallEnd; time < 18; time += Step) {
        const Likeness now = DelayAt(time, said, heard);
        // A weak correlation counts as bad whatever delay it comes with, and a delay shorter than
        // normal is accepted.
        if (now.correlation < LeastCorrelation || now.delayMilliseconds > normal + ToleranceMilliseconds)
            normalFrom = time + Step;
    }
    PrintFigure("recovery_after_stall", normalFrom - StallEnd, "s");
}

} // namespace

int main()
{
    try {
        MeasureRealProcesses();
        MeasureRoomEcho();
        MeasureRoughLink();
        MeasureStall();
    } catch (const std::exception& error) {
        fmt::print(stderr, "voice: {}\n", error.what());
        return 1;
    }
    return 0;
}
