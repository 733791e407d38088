#pragma once

#include "platform/net/matchmaking_client.h"
#include "platform/net/network_manager.h"
#include "platform/scene/one_per_world.h"

namespace velmo {

/// Passes the network's events on to whoever subscribes, and keeps the room's match on the matchmaker for as long as
/// this peer hosts. The matchmaking client sits on the same object.
class VelmoNetworkManager : public NetworkManager, public OnePerWorld<VelmoNetworkManager> {
public:
    /// On the host, these two are about its own client.
    Event<> OnClientConnected;
    Event<> OnClientDisconnected;
    /// The relay is lost. The host has been stopped already.
    Event<> OnGotFatalError;
    Event<> OnClientGotError;
    Event<> OnMatchmakingServerLostConnection;
    /// Host only, also for its own client. The connection's player object exists and has not started yet.
    Event<NetworkConnection&> OnNewPlayerJoined;
    /// Host only.
    Event<NetworkConnection&> OnPlayerLeft;
    /// The answer to the creation that follows the relay's report.
    Event<bool, const Match&> OnMatchCreated;

    /// Creates the match again, with a new creation time and the entries of `matchDataDic`. It does not raise
    /// `OnMatchCreated`, and fails unless the relay has reported where this host can be reached.
    void RequestCreateOnlyMatch(const MatchData& matchDataDic, const MatchmakingClient::MatchCallback& callback = {});

private:
    void Start() override;
    void OnLostConnection(const std::string& error) const;

    void OnStartHost() override;
    void OnStopHost() override;
    void OnHostReachable(const std::string& hostAddress, std::uint16_t hostPort) override;
    void OnFatalError(const std::string& error) override;

    void OnServerAddPlayer(NetworkConnection& connection) override;
    void OnServerDisconnect(NetworkConnection& connection) override;
    void OnServerError(std::string_view error, const std::string& reason) override;

    void OnClientConnect() override;
    void OnClientError(std::string_view error, const std::string& reason) override;
    void OnStopClient() override;
    void OnClientDisconnect() override;

    Handle<MatchmakingClient> matchClient;
    std::string _hostAddress;
    std::uint16_t _hostPort = 0;
};

} // namespace velmo
