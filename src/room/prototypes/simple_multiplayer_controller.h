#pragma once

#include "platform/scene/one_per_world.h"
#include "room/prototypes/matchmaking_prototype.h"

namespace velmo {

/// Creates or joins the match that has a typed room id.
class SimpleMultiplayerController : public MatchmakingPrototype, public OnePerWorld<SimpleMultiplayerController> {
public:
    /// Of the room id and the nick name, in characters.
    static constexpr int MaxTextLength = 25;

    const std::string& MyNickName() const { return myNickName_; }

    void CreateRoom() { TryCreateMatch(_roomId); }
    void HostAMatch() { CreateRoom(); }
    void JoinRoom() { GetMatchList(); }
    void LeaveRoom() { Disconnect(); }

private:
    void DrawLobby(DebugGui& gui) override;
    void DrawMatchButtons(DebugGui& gui) override;
    void OnMatchCreated(const Match& match) override;
    void OnMatchJoined(const Match& match) override;

    void TryCreateMatch(const std::string& roomId);
    void GetMatchList();
    void JoinFirstMatch(bool success, const MatchList& matches);

    std::string myNickName_ = "player";
    std::string _roomId = "1234";
};

} // namespace velmo
