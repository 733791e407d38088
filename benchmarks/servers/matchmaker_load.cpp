#include "platform/base/format.h"
#include "platform/transport/matchmaker_connection.h"
#include "server_process/server_process.h"
#include "servers/loads.h"
#include "support/figure.h"

#include <limits>
#include <list>

namespace velmo::bench {

using namespace transport;
using namespace std::chrono_literals;

namespace {

constexpr std::size_t MatchCount = 1000;
constexpr std::size_t SearcherCount = 100;
constexpr std::size_t Rounds = 5;
constexpr Duration SearchPeriod = 2s;

MatchData RoomData(std::size_t number)
{
    return {{"HostAddress", "relay.velmo.example.org"}, {"HostPort", 20000},
            {"RoomId", Format("room-{:012}", number)},  {"CreatedAt", "01/01/2030 10:00:00"},
            {"UpdatedAt", "2030/01/01 10:00:30"},       {"PlayerCount", 4},
            {"externalIP", "relay.velmo.example.org"},  {"transportPort", 20000},
            {"hostFingerprint", std::string(64, 'f')}};
}

/// Searches as a waiting client does: for the match of its room.
struct Searcher {
    Searcher(Network& network, const ServerAccess& server, std::size_t room)
        : connection(network, server)
        , filter{{"RoomId", std::get<std::string>(RoomData(room).at("RoomId"))}}
    {
        Await(connection, MatchmakerEvent::Kind::Connected);
    }

    void Step(std::vector<double>& answerTimes)
    {
        for (const MatchmakerEvent& event : connection.Poll()) {
            if (event.matches.size() != 1)
                throw std::runtime_error("a search failed");
            answerTimes.push_back(MillisecondsSince(asked));
        }
        if (Clock::now() >= due) {
            asked = Clock::now();
            due += SearchPeriod;
            connection.List(0, std::numeric_limits<std::int32_t>::max(), filter);
        }
    }

    MatchmakerConnection connection;
    MatchData filter;
    Clock::time_point due;
    Clock::time_point asked;
};

} // namespace

void MeasureMatchmaker()
{
    // Every caller comes from this machine's address.
    test::ServerProcess server("matchmaker",
                               {"--max-connections-per-address", "2000", "--max-matches-per-address", "2000",
                                "--room-ids-per-address", "2000"});
    Machines machines;
    std::list<MatchmakerConnection> hosts;
    while (hosts.size() < MatchCount) {
        auto& host = hosts.emplace_back(machines.Next(), server.Access());
        host.Create(5, RoomData(hosts.size()));
        Await(host, MatchmakerEvent::Kind::Answer);
    }
    std::list<Searcher> searchers;
    while (searchers.size() < SearcherCount)
        searchers.emplace_back(machines.Next(), server.Access(), 1 + searchers.size() * MatchCount / SearcherCount);

    const double cpuBefore = server.CpuSeconds();
    const auto start = Clock::now();
    for (auto due = start; Searcher & searcher : searchers)
        searcher.due = due += SearchPeriod / SearcherCount;
    std::vector<double> answerTimes;
    while (answerTimes.size() < Rounds * SearcherCount) {
        for (Searcher& searcher : searchers)
            searcher.Step(answerTimes);
        std::this_thread::sleep_for(1ms);
    }

    PrintFigure("matchmaker_answer_median", Median(answerTimes), "ms");
    PrintFigure("matchmaker_answer_slowest", Percentile(answerTimes, 1), "ms");
    PrintFigure("matchmaker_cpu", 100 * (server.CpuSeconds() - cpuBefore) * 1000 / MillisecondsSince(start), "%");
    PrintFigure("matchmaker_memory", server.PeakMegabytes(), "MB");
}

} // namespace velmo::bench
