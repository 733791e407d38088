#pragma once

#include "platform/net/matchmaking_client.h"
#include "platform/net/network_manager.h"

namespace velmo {

/// What the matchmaking prototypes share: the way into a match and out of it, and the controls while in one. It needs
/// a network manager and a matchmaking client on its object.
class MatchmakingPrototype : public Component {
public:
    /// Ends the match on its host, and leaves it anywhere else.
    void Disconnect();
    void SetMatchData();

protected:
    static constexpr int PageSize = 10;
    static constexpr auto EloScoreKey = "eloScore";

    void OnCreate() override;
    void Update() override;
    void OnDebugGui(DebugGui& gui) final;

    /// The controls while neither a host nor a client runs.
    virtual void DrawLobby(DebugGui& gui) = 0;
    /// The buttons below a match's status.
    virtual void DrawMatchButtons(DebugGui& gui) = 0;
    /// Both follow success only, with `hostAddress` and `hostPort` set. The second starts the client.
    virtual void OnMatchCreated(const Match& match) = 0;
    virtual void OnMatchJoined(const Match& match) = 0;

    /// Both do nothing while a host or a client runs.
    void Host(MatchData data);
    void Join(const Match& match);

    /// Logs a key that is missing.
    static std::optional<std::string> TextOf(const Match& match, std::string_view key);

    Handle<NetworkManager> networkManager;
    Handle<MatchmakingClient> matchClient;
    std::string hostAddress;
    std::int64_t hostPort = 0;

private:
    void Enter(const Match& match);
    void ReadHost(const Match& match);

    bool createdMatch_ = false;
};

} // namespace velmo
