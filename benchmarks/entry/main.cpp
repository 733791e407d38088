// From the press of the enter button to the room, in real windows through the local relay. Every entry is a run's
// first, so it includes the second that a search waits after connecting to the matchmaker. The rest is a handful of
// answers that each wait for the next frame, which is why the frame rate is printed too.

#include "programs/local_server.h"
#include "support/figure.h"

#include <regex>

using namespace velmo;

namespace {

constexpr int Rounds = 5;

class Entries {
public:
    void Add(test::Program& visitor)
    {
        const bool entered = visitor.WaitForOutput("entered");
        const std::string output = visitor.Output();
        std::smatch figures;
        if (!entered || !std::regex_search(output, figures, std::regex(R"(entry took (\d+) ms, (\d+) frames)")))
            throw std::runtime_error("a visitor did not enter: " + visitor.Errors());
        seconds_.push_back(std::stod(figures[1]) / 1000);
        frameRates_.push_back(std::stod(figures[2]) / seconds_.back());
    }

    void Print(const std::string& name) const
    {
        bench::PrintFigure(name, bench::Median(seconds_), "s");
        bench::PrintFigure(name + "_frame_rate", bench::Median(frameRates_), "fps");
    }

private:
    std::vector<double> seconds_;
    std::vector<double> frameRates_;
};

} // namespace

int main()
{
    Entries counselors;
    Entries clients;
    for (int round = 0; round < Rounds; ++round) {
        const test::LocalServer server;
        const auto counselor = server.Visit("counselor", {"--nickname", "Aoi", "--stay", "600"});
        counselors.Add(*counselor);
        clients.Add(*server.Visit("client1", {"--nickname", "Ren", "--stay", "600"}));
    }
    counselors.Print("entry_counselor");
    clients.Print("entry_client");
}
