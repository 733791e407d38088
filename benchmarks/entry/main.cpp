// From the press of the enter button to the room, in real windows through the local relay. Every entry is a run's
// first, so it includes the second that a search waits after connecting to the matchmaker.

#include "programs/local_server.h"
#include "support/figure.h"

using namespace velmo;

namespace {

constexpr int Rounds = 5;

double EntrySeconds(test::Program& visitor)
{
    if (!visitor.WaitForOutput("entered"))
        throw std::runtime_error("a visitor did not enter: " + visitor.Errors());
    constexpr std::string_view label = "entry took ";
    const std::string output = visitor.Output();
    return std::stod(output.substr(output.find(label) + label.size())) / 1000;
}

} // namespace

int main()
{
    std::vector<double> counselorSeconds;
    std::vector<double> clientSeconds;
    for (int round = 0; round < Rounds; ++round) {
        const test::LocalServer server;
        const auto counselor = server.Visit("counselor", {"--nickname", "Aoi", "--stay", "600"});
        counselorSeconds.push_back(EntrySeconds(*counselor));
        const auto client = server.Visit("client1", {"--nickname", "Ren", "--stay", "600"});
        clientSeconds.push_back(EntrySeconds(*client));
    }
    bench::PrintFigure("entry_counselor", bench::Median(counselorSeconds), "s");
    bench::PrintFigure("entry_client", bench::Median(clientSeconds), "s");
}
