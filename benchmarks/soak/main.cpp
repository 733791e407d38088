// `./bench soak COUNT` runs the seeds 1 to COUNT, each in a process of its own so that a crash names its seed too.
// `./bench soak seed=N` repeats one and tells its whole story.

#include "programs/program.h"
#include "soak/scenario/soak.h"
#include "support/figure.h"

#include <deque>
#include <iostream>
#include <thread>

namespace {

using namespace velmo;

constexpr std::string_view SeedPrefix = "seed=";
constexpr int DefaultCount = 16;

int RunSeed(std::uint64_t seed)
{
    const test::SoakResult result = test::RunSoak(seed);
    for (const std::string& line : result.story)
        std::cerr << line << '\n';
    std::cerr << result.failure << '\n';
    bench::PrintFigure("lines_heard", result.linesHeard, "lines");
    bench::PrintFigure("recovery", result.recoverySeconds, "s");
    return result.failure.empty() ? 0 : 1;
}

// Starts a process per seed ahead of time but collects results strictly in seed order, so the
// failure messages come out in order whichever process ends first.
int RunSeeds(int count)
{
    std::deque<test::Program> running;
    int started = 0;
    int failures = 0;
    double linesHeard = 0;
    double slowestRecovery = 0;
    // The front of the queue belongs to `seed`: processes are appended in seed order, and one is
    // popped as the counter advances.
    for (int seed = 1; seed <= count; ++seed, running.pop_front()) {
        // With 8 hardware threads and a count of 16, seeds 1 to 8 start at once and seed 9 only
        // after seed 1 has been collected, even if seed 2 ended earlier.
        while (started < count && running.size() < std::thread::hardware_concurrency())
            running.emplace_back("bench-soak", std::vector{fmt::format("{}{}", SeedPrefix, ++started)});

        double lines = 0;
        double recovery = 0;
        const int status = running.front().Wait(std::chrono::minutes(10));
        const std::string figures = running.front().Output();
        // The pattern depends on the names, units and order that RunSeed prints; its spaces also
        // match the line break between the two figures. A process that dies before printing them
        // counts as failed, while one that exits with 1 after printing still adds its figures to
        // the totals.
        if (status != 0 || std::sscanf(figures.c_str(), "lines_heard %lf lines recovery %lf", &lines, &recovery) != 2) {
            ++failures;
            std::cerr << fmt::format("seed {0} failed with status {1}; repeat it with ./bench soak seed={0}\n", seed,
                                     status);
        }
        linesHeard += lines;
        slowestRecovery = std::max(slowestRecovery, recovery);
    }
    bench::PrintFigure("seeds", count, "seeds");
    bench::PrintFigure("failures", failures, "seeds");
    bench::PrintFigure("lines_heard", linesHeard, "lines");
    bench::PrintFigure("slowest_recovery", slowestRecovery, "s");
    return failures == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string argument = argc > 1 ? argv[1] : std::to_string(DefaultCount);
    if (argument.starts_with(SeedPrefix))
        return RunSeed(std::strtoull(argument.c_str() + SeedPrefix.size(), nullptr, 10));
    // `atoi` gives 0 for text that is not a number, so "abc", "0" and "-3" all end at the usage
    // line.
    if (const int count = std::atoi(argument.c_str()); count > 0)
        return RunSeeds(count);
    std::cerr << "usage: ./bench soak [COUNT | seed=N]\n";
    return 2;
}
