#pragma once

#include "room/prototypes/matchmaking_prototype.h"

namespace velmo {

/// Hosts a match with example data, or lists the matches and joins the one that is picked.
class MyExampleMatchmaker : public MatchmakingPrototype {
public:
    /// Also the room id under which it hosts and lists, since the matchmaker lists nothing but the match of a room.
    std::string matchName = "tarn";

    void HostAMatch();
    void GetMatchList();
    /// Starts the client towards the network manager's present target. Throws when that cannot be used.
    void StartClienTest();

private:
    void DrawLobby(DebugGui& gui) override;
    void DrawMatchButtons(DebugGui& gui) override;
    void OnMatchCreated(const Match& match) override;
    void OnMatchJoined(const Match& match) override;

    void KeepMatches(bool success, const MatchList& listed);

    /// Those of the last list that have a name.
    std::vector<Match> matches;
};

} // namespace velmo
