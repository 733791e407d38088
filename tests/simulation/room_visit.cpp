/*
 * Takes an application through login, the choice panels and the entry panel into a room. EnterRoom
 * runs the whole way and the other functions are its stages, for tests that stop or differ
 * partway.
 */
#include "simulation/room_visit.h"

#include "room/connection/velmo_network_manager.h"
#include "room/connection/velmo_room_manager.h"

namespace velmo::test {

void ReachEntryPanel(SimulatedApp& app, const std::string& account)
{
    app.LogIn(account + "@example.com");
    // Several panels may follow each other with a button of this name. The frame after each click
    // lets the next one appear before the loop looks again.
    while (app.Shows("DecideButton")) {
        app.Click("DecideButton");
        app.simulation.Step();
    }
}

void PressEnter(SimulatedApp& app, const std::string& nickName, const std::string& comment)
{
    app.Type("NickNameField", nickName);
    if (!comment.empty())
        app.Type("CommentField", comment);
    app.Click("EnterRoomButton");
}

bool HasEntered(SimulatedApp& app)
{
    // Only a host can be waiting for a match, so a client passes this part at once.
    const bool awaitsMatch =
        app.Get<VelmoNetworkManager>().IsServerActive() && !app.Get<MatchmakingClient>().CurrentMatch();
    return app.Get<VelmoRoomManager>().IsInRoom() && !VelmoRoomManager::LocalPlayerNickName().empty() && !awaitsMatch;
}

SimulatedApp& EnterRoom(Simulation& simulation, const std::string& account, Visit visit)
{
    SimulatedApp& app = simulation.Launch(std::move(visit.setup));
    ReachEntryPanel(app, account);
    PressEnter(app, visit.nickName.empty() ? account : visit.nickName, visit.comment);
    // The default limit applies: 30 simulated seconds, or about 1800 frames.
    if (!simulation.RunUntil([&] { return HasEntered(app); }))
        throw std::runtime_error(Format("{} did not get into the room; the dialog says: {}", account, app.Dialog()));
    // Lets the others hear of the newcomer.
    simulation.Step(6);
    return app;
}

} // namespace velmo::test
