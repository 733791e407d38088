// What a counselor's and a client's application hold at the login after their first visit, and after COUNT visits in
// one run (default: 20). Before the first visit they have not yet loaded the room's screens or opened a sound device.

#include "programs/local_server.h"
#include "support/usage_figures.h"
#include "virtual_sound/virtual_sound_card.h"

#include <sstream>

namespace {

using namespace velmo;
using namespace velmo::test;

void Report(const std::string& who, Program& visitor)
{
    if (visitor.Wait(std::chrono::hours(1)) != 0)
        throw std::runtime_error(who + " did not finish: " + visitor.Errors());
    std::vector<Usage> usages;
    std::istringstream output(visitor.Output());
    for (std::string line; std::getline(output, line);) {
        Usage usage;
        if (std::sscanf(line.c_str(), "holding %lf MB, %d threads, %d sockets", &usage.megabytes, &usage.threads,
                        &usage.sockets)
            == 3)
            usages.push_back(usage);
    }
    bench::PrintUsageChange(who, usages.at(0), usages.back());
    bench::PrintFigure(who + "_memory_halfway", usages[usages.size() / 2].megabytes, "MB");
}

} // namespace

int main(int argc, char** argv)
try {
    const std::string count = argc > 1 ? argv[1] : "20";
    const LocalServer server;
    const VirtualSoundCard card({"counselor", "client1"});
    const auto visit = [&](const std::string& account, const std::string& visits, const std::string& seconds) {
        return server.Visit(account,
                            {"--nickname", account, "--say", "こんにちは", "--size", "800x450", "--microphone",
                             card.Microphone(account), "--visits", visits, "--stay", seconds},
                            card.Environment(account));
    };
    {
        const auto host = visit("counselor", "1", "3600");
        Report("client", *visit("client1", count, "2"));
    }
    Report("counselor", *visit("counselor", count, "2"));
} catch (const std::exception& error) {
    fmt::print(stderr, "visits: {}\n", error.what());
    return 1;
}
