/*
 * Carries a match from the lobby to its end, while a derived class draws the controls and starts
 * the client. Hosting starts the network host and then asks the matchmaker for a match; joining
 * asks the matchmaker first. A successful answer records the match's host and whether this peer
 * created it, before the derived class is told. Update later uses that record to clean up after a
 * session that has ended.
 */
#include "room/prototypes/matchmaking_prototype.h"

#include "platform/base/log.h"
#include "platform/scene/debug_gui.h"
#include "platform/transport/network.h"

namespace velmo {

void MatchmakingPrototype::Disconnect()
{
    if (networkManager->IsServerActive()) {
        log::Info("Destroyed match");
        matchClient->DestroyMatch();
        networkManager->StopHost();
    } else {
        log::Info("Left match");
        matchClient->LeaveMatch();
        networkManager->StopClient();
    }
}

void MatchmakingPrototype::SetMatchData()
{
    log::Info("Setting match data");
    matchClient->SetMatchData({{EloScoreKey, 50}});
}

void MatchmakingPrototype::OnCreate()
{
    networkManager = Object().GetComponent<NetworkManager>();
    matchClient = Object().GetComponent<MatchmakingClient>();
    matchClient->onLostConnection = [](const std::string& error) {
        log::Error("Lost connection to matchmaking server: {}", error);
    };
}

void MatchmakingPrototype::Update()
{
    // A session that ends by itself must not leave a match listed, or a place in one taken.
    if (networkManager->IsClientActive() || !matchClient->CurrentMatch())
        return;
    // The server has stopped with the session and can no longer tell the role, so the one
    // remembered from the matchmaker's answer decides.
    if (createdMatch_)
        matchClient->DestroyMatch();
    else
        matchClient->LeaveMatch();
}

void MatchmakingPrototype::OnDebugGui(DebugGui& gui)
{
    // Until the matchmaker is ready and the external address is known, the controls are drawn
    // disabled. The flag is set back at the end so that it does not carry over to later drawing.
    gui.enabled = matchClient->IsReady() && !matchClient->ExternalAddress().empty();
    if (!networkManager->IsClientActive()) {
        DrawLobby(gui);
    } else if (matchClient->CurrentMatch()) {
        // A host still waiting for its match gets neither lobby nor match controls, as the client
        // is active but no match is current.
        gui.Label({10, 10, 250, 48}, "Host Address: " + hostAddress);
        gui.Label({10, 35, 250, 48}, Format("Host Port: {}", hostPort));
        gui.Label({10, 60, 250, 48},
                  networkManager->IsServerActive() ? "Status: Match Created" : "Status: Match Joined");
        DrawMatchButtons(gui);
    }
    gui.enabled = true;
}

void MatchmakingPrototype::Host(MatchData data)
{
    if (networkManager->IsClientActive())
        return;
    const auto onAnswer = [this](bool success, const Match& match) {
        if (!success) {
            // A host without a match has no controls, so nobody could stop it.
            log::Warning("The match could not be created.");
            return networkManager->StopHost();
        }
        createdMatch_ = true;
        ReadHost(match);
        OnMatchCreated(match);
    };
    networkManager->StartHost();
    matchClient->CreateMatch(networkManager->maxConnections + 1, std::move(data), {this, onAnswer});
}

void MatchmakingPrototype::Join(const Match& match)
{
    if (networkManager->IsClientActive())
        return;
    const auto onAnswer = [this](bool success, const Match& joined) {
        if (success)
            Enter(joined);
        else
            log::Warning("Match {} could not be joined.", joined.id);
    };
    matchClient->JoinMatch(match, {this, onAnswer});
}

std::optional<std::string> MatchmakingPrototype::TextOf(const Match& match, std::string_view key)
{
    std::optional<std::string> text = match.Text(key);
    if (!text)
        log::Warning("Match {} has no \"{}\".", match.id, key);
    return text;
}

void MatchmakingPrototype::Enter(const Match& match)
{
    // Clears the mark left by a match hosted earlier; otherwise Update would destroy a match that
    // this peer merely joined.
    createdMatch_ = false;
    ReadHost(match);
    try {
        OnMatchJoined(match);
    } catch (const transport::NetworkError& error) {
        // The error goes no further than the log. With no client running and the match still
        // current, the next Update leaves it.
        log::Warning("Match {} names no host that can be used: {}", match.id, error.what());
    }
}

void MatchmakingPrototype::ReadHost(const Match& match)
{
    // Missing values become an empty address and port 0, so that those of an earlier match never
    // linger.
    hostAddress = TextOf(match, MatchmakingClient::ExternalAddressKey).value_or("");
    hostPort = match.Integer(MatchmakingClient::PortKey).value_or(0);
}

} // namespace velmo
