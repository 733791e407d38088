/*
 * Turns the network layer's callbacks into events for the rest of the room code and publishes the
 * host's match. On the host, the relay's report supplies the address and port, which are stored
 * and then sent to the matchmaker with the room id and creation time; stopping the host destroys
 * the match again. Start has to run before that, because it fetches the matchmaking client. Where
 * a handler also calls its base class, it does so before raising its event.
 */
#include "room/connection/velmo_network_manager.h"

#include "core/game/velmo_game_manager.h"
#include "platform/system/wall_clock.h"
#include "room/connection/room_match.h"

namespace velmo {

void VelmoNetworkManager::RequestCreateOnlyMatch(const MatchData& matchDataDic,
                                                 const MatchmakingClient::MatchCallback& callback)
{
    // Without a reachable address there is nothing to publish, so the callback gets its failure at
    // once, before this method returns.
    if (!PublicEndpoint())
        return callback(false, {});

    MatchData data = matchDataDic;
    // merge leaves keys that are already present alone, so an entry of matchDataDic wins over the
    // one given here under the same key.
    data.merge(MatchData{{MatchKeyHostAddress, _hostAddress},
                         {MatchKeyHostPort, std::int64_t{_hostPort}},
                         {MatchKeyRoomId, VelmoGameManager::Instance()->RoomId()},
                         {MatchKeyCreatedAt, FormatTime(Clock().Now(), CreatedAtPattern)}});
    // The match is created for one more than maxConnections: with 4 connections its size is 5.
    matchClient->CreateMatch(maxConnections + 1, data, [callback](bool success, const Match& match) {
        log::Info("Match Created success={0} match={1}", success, match.ToString());
        callback(success, match);
    });
    log::Info("Creating match: {}:{}", _hostAddress, _hostPort);
}

void VelmoNetworkManager::Start()
{
    matchClient = Object().GetComponent<MatchmakingClient>();
    matchClient->onLostConnection = {this, &VelmoNetworkManager::OnLostConnection};
}

void VelmoNetworkManager::OnLostConnection(const std::string& error) const
{
    log::Error("マッチメイキングサーバーで例外発生{0}", error);
    OnMatchmakingServerLostConnection.Raise();
}

void VelmoNetworkManager::OnStartHost()
{
    log::Info("Host has started.");
}

void VelmoNetworkManager::OnStopHost()
{
    matchClient->DestroyMatch();
    log::Info("Host has stopped.");
}

void VelmoNetworkManager::OnHostReachable(const std::string& hostAddress, std::uint16_t hostPort)
{
    log::Info("The relay reports the host at {}:{}", hostAddress, hostPort);
    // Both are stored before the request below, which reads them to fill in the match.
    _hostAddress = hostAddress;
    _hostPort = hostPort;
    const auto announce = [this](bool success, const Match& match) { OnMatchCreated.Raise(success, match); };
    RequestCreateOnlyMatch({}, {this, announce});
}

void VelmoNetworkManager::OnFatalError(const std::string& error)
{
    log::Error("VelmoNetworkManager.OnFatalError(){}", error);
    // The base class goes first, so that the host has stopped by the time subscribers hear of the
    // error.
    NetworkManager::OnFatalError(error);
    OnGotFatalError.Raise();
}

void VelmoNetworkManager::OnServerAddPlayer(NetworkConnection& connection)
{
    log::Info("VelmoNetworkManager.OnServerAddPlayer()");
    NetworkManager::OnServerAddPlayer(connection);
    OnNewPlayerJoined.Raise(connection);
}

void VelmoNetworkManager::OnServerDisconnect(NetworkConnection& connection)
{
    log::Info("VelmoNetworkManager.OnServerDisconnect()");
    // An exception from the base class is logged and goes no further, so that subscribers still
    // learn that the player left.
    try {
        NetworkManager::OnServerDisconnect(connection);
    } catch (const std::exception& error) {
        log::Warning("{}", error.what());
    }
    OnPlayerLeft.Raise(connection);
}

// Only logged; no event is raised for it.
void VelmoNetworkManager::OnServerError(std::string_view error, const std::string& reason)
{
    log::Error("VelmoNetworkManager.OnServerError() error={0} reason={1}", error, reason);
}

void VelmoNetworkManager::OnClientConnect()
{
    log::Info("VelmoNetworkManager.OnClientConnect() クライアントが接続された");
    try {
        NetworkManager::OnClientConnect();
    } catch (const MissingObjectError& error) {
        log::Warning("OnClientConnectで例外発生 OnClientErrorをコールする {}", error.what());
        OnClientGotError.Raise();
        return;
    }
    // The handler's error is in the log already; the entry that it left unfinished ends as a failure.
    if (!OnClientConnected.Raise()) {
        log::Warning("OnClientConnectで例外発生 OnClientErrorをコールする");
        OnClientGotError.Raise();
    }
}

void VelmoNetworkManager::OnClientError(std::string_view error, const std::string& reason)
{
    log::Warning("VelmoNetworkManager.OnClientError() error={0} reason={1}", error, reason);
    OnClientGotError.Raise();
}

void VelmoNetworkManager::OnStopClient()
{
    // Raises nothing: subscribers hear of the end from OnClientDisconnect.
    log::Info("VelmoNetworkManager.OnStopClient() クライアントが停止された");
}

void VelmoNetworkManager::OnClientDisconnect()
{
    log::Info("VelmoNetworkManager.OnClientDisconnect()  クライアントが切断された");
    OnClientDisconnected.Raise();
}

} // namespace velmo
