#pragma once

#include "room/connection/room_match.h"
#include "room/connection/velmo_network_manager.h"
#include "room/connection/velmo_room_manager.h"
#include "simulation/room_visit.h"

#include <gmock/gmock.h>

namespace velmo::test {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

inline const std::string WaitingDialog =
    "まだ相談室の準備ができていません。\n相談室の準備ができるのを\nこのままお待ち下さい。";
inline const std::string LogoutDialog = "ログアウトされました。\n相談室がクローズされた、\nまたは接続が失われました。";
inline const std::string FullDialog = "入室に失敗:\nルーム内人数が上限";

inline VelmoRoomManager& Room(SimulatedApp& app)
{
    return app.Get<VelmoRoomManager>();
}

inline VelmoNetworkManager& Network(SimulatedApp& app)
{
    return app.Get<VelmoNetworkManager>();
}

/// Sorted, as this application knows them.
inline std::vector<std::string> NickNames(SimulatedApp& app)
{
    app.Enter();
    std::vector<std::string> names;
    for (const auto& player : VelmoPlayerManager::PlayerList())
        names.push_back(player->playerNickName.Value().value_or("?"));
    std::ranges::sort(names);
    return names;
}

class RoomFixture : public testing::Test {
protected:
    SimulatedApp& AtEntryPanel(const std::string& account, AppSetup setup = {})
    {
        SimulatedApp& app = sim.Launch(std::move(setup));
        ReachEntryPanel(app, account);
        return app;
    }

    /// One member of each notice that the back-end got from this user.
    std::vector<std::string> Notices(SimulatedApp& app, std::string_view call, std::string_view member) const
    {
        std::vector<std::string> values;
        for (const JsonRecord& notice : sim.web->Notices(call)) {
            if (notice.Get<std::string>("user_id") == app.Game().UserId())
                values.push_back(notice.Get<std::string>(member));
        }
        return values;
    }

    /// What the matchmaker holds.
    std::vector<Match> Matches()
    {
        transport::MatchmakerConnection connection(outsider, sim.servers.Matchmaker());
        connection.List(0, 100);
        sim.Step(6);
        const transport::MatchmakerEvent answer = connection.Poll().at(1);
        std::vector<Match> matches;
        for (const transport::Match& match : answer.matches)
            matches.push_back({.id = match.id, .data = match.data});
        return matches;
    }

    /// Publishes a match that no host stands behind, for the rest of the test.
    void Publish(const MatchData& data, std::uint32_t capacity = 5)
    {
        publishers.emplace_back(outsider, sim.servers.Matchmaker()).Create(capacity, data);
        sim.Step(6);
    }

    Simulation sim;
    MemoryNetwork outsider{sim.internet};
    std::list<transport::MatchmakerConnection> publishers;
};

} // namespace velmo::test
