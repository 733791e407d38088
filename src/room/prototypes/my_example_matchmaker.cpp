/*
 * Supplies the lobby, the match buttons and the example data for the matchmaking base class.
 * Hosting and listing both use `matchName` as the room id, so two peers find each other only when
 * theirs agree. Listed matches become lobby buttons, and the one joined supplies the address, port
 * and fingerprint with which the client starts.
 */
#include "room/prototypes/my_example_matchmaker.h"

#include "platform/base/log.h"
#include "platform/scene/debug_gui.h"
#include "room/connection/room_match.h"

namespace velmo {

namespace {

constexpr auto MatchNameKey = "Match name";

} // namespace

void MyExampleMatchmaker::HostAMatch()
{
    Host({{MatchKeyRoomId, matchName},
          {MatchNameKey, matchName},
          {EloScoreKey, 200},
          {"Region", "North America"},
          {"Map name", "Quiet Meadow"},
          {"Game type", "Capture the flag"}});
}

void MyExampleMatchmaker::GetMatchList()
{
    log::Info("Fetching match list");
    matchClient->ListMatches(0, PageSize, {{MatchKeyRoomId, matchName}}, {this, &MyExampleMatchmaker::KeepMatches});
}

void MyExampleMatchmaker::StartClienTest()
{
    networkManager->StartClient();
    log::Info("StartClient networkAddress={} networkPort={}", networkManager->networkAddress,
              networkManager->networkPort);
}

void MyExampleMatchmaker::DrawLobby(DebugGui& gui)
{
    if (gui.Button({10, 10, 150, 48}, "Host"))
        HostAMatch();
    if (gui.Button({10, 70, 150, 48}, "List matches"))
        GetMatchList();
    Rect row{170, 10, 600, 25};
    for (const Match& match : matches) {
        // The name is there without a check, because KeepMatches stores no match that lacks it.
        if (gui.Button(row, match.Text(MatchNameKey).value()))
            Join(match);
        row.y += row.height + 1;
    }
}

void MyExampleMatchmaker::DrawMatchButtons(DebugGui& gui)
{
    if (gui.Button({10, 90, 150, 48}, "Disconnect"))
        Disconnect();
    // The server test comes first, so a peer that only joined is not even shown this button.
    if (networkManager->IsServerActive() && gui.Button({10, 145, 150, 48}, "Set match data"))
        SetMatchData();
}

void MyExampleMatchmaker::OnMatchCreated(const Match& match)
{
    log::Info("Created match: {}", TextOf(match, MatchNameKey).value_or(""));
    matchClient->SetMatchData({{MatchKeyHostAddress, hostAddress}, {MatchKeyHostPort, hostPort}});
}

void MyExampleMatchmaker::OnMatchJoined(const Match& match)
{
    // After the session the lobby shows no old rows until a new list is fetched.
    matches.clear();
    log::Info("Joined match: {} {}:{}", TextOf(match, MatchNameKey).value_or(""), hostAddress, hostPort);
    // The whole target has to be set before StartClienTest, which connects to whatever the network
    // manager holds at that moment.
    networkManager->networkAddress = hostAddress;
    networkManager->networkPort = hostPort;
    networkManager->hostFingerprint = TextOf(match, MatchmakingClient::FingerprintKey).value_or("");
    StartClienTest();
}

void MyExampleMatchmaker::KeepMatches(bool success, const MatchList& listed)
{
    // A failed answer, or one without a list, leaves the former rows in place.
    if (!success || !listed)
        return;
    log::Info("Received match list.");
    matches.clear();
    for (const Match& match : *listed) {
        log::Info("{}", match.ToString());
        if (TextOf(match, MatchNameKey))
            matches.push_back(match);
    }
}

} // namespace velmo
