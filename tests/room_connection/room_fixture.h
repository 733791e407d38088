#pragma once

#include "room/chat/velmo_chat_manager.h"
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
inline const std::string HostedElsewhereDialog = "入室に失敗:\nこの相談室は、すでに別の場所で\n開かれています。\n"
                                                 "安全のため入室を中止しました。\n運営担当者へご連絡ください。";
inline const std::string RoomHostedElsewhereWhileHostingDialog =
    "この相談室が、別の場所でも開かれています。\n相談者がそちらに案内されるおそれがあります。\n運営担当者へご連絡くださ"
    "い。";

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

    /// What the matchmaker holds for the room of the demo accounts.
    std::vector<Match> Matches() { return Matches(DemoRoom); }

    std::vector<Match> Matches(const std::string& roomId)
    {
        transport::MatchmakerConnection connection(outsider, sim.servers.Matchmaker());
        connection.List(0, 100, {{MatchKeyRoomId, roomId}});
        sim.Step(6);
        const transport::MatchmakerEvent answer = connection.Poll().at(1);
        std::vector<Match> matches;
        for (const transport::Match& match : answer.matches)
            matches.push_back({.id = match.id, .data = match.data});
        return matches;
    }

    /// Publishes a match that no host stands behind, for the rest of the test or until `Unpublish`. Tells whether
    /// the matchmaker took it.
    bool Publish(const MatchData& data, std::uint32_t capacity = 5)
    {
        transport::MatchmakerConnection& publisher = publishers.emplace_back(outsider, sim.servers.Matchmaker());
        publisher.Create(capacity, data);
        sim.Step(6);
        for (const transport::MatchmakerEvent& event : publisher.Poll()) {
            if (event.kind == transport::MatchmakerEvent::Kind::Answer) {
                published.push_back(event.success ? event.matches.at(0).id : 0);
                return event.success;
            }
        }
        published.push_back(0);
        return false;
    }

    /// The room's match at the outsider's address, where nothing need answer.
    MatchData MatchOf(SimulatedApp& app, const MatchData& changes = {}) const
    {
        MatchData data = changes;
        data.merge(MatchData{{MatchKeyHostAddress, outsider.Host()},
                             {MatchKeyHostPort, 9},
                             {MatchmakingClient::FingerprintKey, std::string(64, 'a')},
                             {MatchKeyRoomId, app.Game().RoomId()},
                             {MatchKeyCreatedAt, "12/26/2026 13:59:00"}});
        return data;
    }

    /// Notes in `seen` each callback that the entry panel is given. The panel sets them anew each time it is set up.
    static void RecordEntryCallbacks(SimulatedApp& app, std::vector<std::string>& seen)
    {
        const auto record = [&seen](Callback<>& callback, const char* name) {
            callback = [&seen, name, original = callback] {
                seen.emplace_back(name);
                original();
            };
        };
        record(Room(app).OnEnterRoomFailed, "ended");
        record(Room(app).OnEnteredRoom, "entered");
    }

    /// Notes the entry callbacks, each connection of the chat and each dialog in `seen`.
    static void RecordEntry(SimulatedApp& app, std::vector<std::string>& seen)
    {
        RecordEntryCallbacks(app, seen);
        app.Get<VelmoChatManager>().OnChatConnected.Subscribe(&Room(app), [&seen] { seen.emplace_back("chat"); });
        app.world.log.verbose = true;
        app.world.log.write = [&seen, write = app.world.log.write](log::Level level, std::string_view line) {
            if (line == "ShowDialog")
                seen.emplace_back("dialog");
            write(level, line);
        };
    }

    /// Destroys what was published, which leaves the room ids free at once.
    void Unpublish()
    {
        auto id = published.begin();
        for (transport::MatchmakerConnection& publisher : publishers) {
            if (*id != 0)
                publisher.Destroy(*id);
            ++id;
        }
        sim.Step(6);
        publishers.clear();
        published.clear();
    }

    Simulation sim;
    const std::string DemoRoom = sim.web->RoomOf("counselor@example.com");
    MemoryNetwork outsider{sim.internet};
    std::list<transport::MatchmakerConnection> publishers;
    /// The match of each publisher, or 0.
    std::vector<MatchId> published;
};

} // namespace velmo::test
