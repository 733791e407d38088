// One real visit of MINUTES (default: 2) in which two people talk in turns: the voice's delay and what each process
// holds, in the first minute and at the end.

#include "support/usage_figures.h"
#include "virtual_sound/conversation.h"

int main(int argc, char** argv)
try {
    using namespace velmo;
    using namespace velmo::test;
    const auto length = std::chrono::minutes(argc > 1 ? std::stoi(argv[1]) : 2);

    const Conversation conversation;
    const auto end = std::chrono::steady_clock::now() + length;
    const auto talk = [&] {
        constexpr int phrases = 8;
        conversation.card.Speak("client1", Phrases(phrases));
        const Tape tape = conversation.card.Speak("counselor", Phrases(phrases));
        return bench::Median(PhraseDelays(tape, "client1", phrases));
    };
    const std::pair<const char*, int> processes[]{{"counselor", conversation.counselor->Id()},
                                                  {"client", conversation.client->Id()},
                                                  {"server", conversation.server.process.Id()}};

    std::vector<double> delays{talk()};
    std::vector<Usage> start;
    for (const auto& [name, id] : processes)
        start.push_back(UsageOf(id));
    while (std::chrono::steady_clock::now() < end)
        delays.push_back(talk());

    bench::PrintFigure("delay_start", delays.front(), "ms");
    bench::PrintFigure("delay_end", delays.back(), "ms");
    bench::PrintFigure("delay_median", bench::Median(delays), "ms");
    bench::PrintFigure("delay_worst", std::ranges::max(delays), "ms");
    for (std::size_t i = 0; i < start.size(); ++i)
        bench::PrintUsageChange(processes[i].first, start[i], UsageOf(processes[i].second));
} catch (const std::exception& error) {
    fmt::print(stderr, "endurance: {}\n", error.what());
    return 1;
}
