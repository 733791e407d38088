#pragma once

#include "simulation/simulation.h"

// The way into a room, as a user takes it. `account` is a demo account, such as "counselor" or "client1".

namespace velmo::test {

/// Logs in and goes on to the room-entry panel with the choices as they stand.
void ReachEntryPanel(SimulatedApp& app, const std::string& account);

/// Fills in the room-entry panel and presses its button.
void PressEnter(SimulatedApp& app, const std::string& nickName, const std::string& comment = {});

/// In the room under a nick name, and on the host with its match created.
bool HasEntered(SimulatedApp& app);

struct Visit {
    /// The account, when empty.
    std::string nickName;
    std::string comment;
    AppSetup setup;
};

/// Launches an application and takes it into the room. Throws when it does not get there.
SimulatedApp& EnterRoom(Simulation& simulation, const std::string& account, Visit visit = {});

} // namespace velmo::test
