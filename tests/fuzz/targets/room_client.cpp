// A host's replication messages to a client's whole application. An empty message lets a few frames pass.

#include "fuzz/room/recorded_visit.h"
#include "fuzz/room/reused.h"
#include "fuzz/room/rogue_host.h"
#include "fuzz/support/target.h"
#include "fuzz/support/watched_world.h"
#include "room/connection/velmo_player_manager.h"
#include "simulation/room_visit.h"

namespace velmo::fuzz {

using namespace test;

namespace {

constexpr int FramesPerPause = 4;

struct Stage {
    Stage() { PrepareForFuzzing(client); }

    static bool IsSpent() { return false; }

    const RecordedVisit& recorded = RecordedVisit::Get();
    Simulation simulation;
    RogueHost host{simulation, recorded.match};
    SimulatedApp& client = simulation.Launch();
};

} // namespace

bool Run(ByteView input)
{
    Stage& stage = Reused<Stage>();
    stage.host.Receive(stage.client, RecordedVisit::Account);
    stage.client.Click("ChatButton");
    for (const ByteView message : Split(input)) {
        if (message.empty())
            stage.simulation.Step(FramesPerPause);
        else
            stage.host.Send(message);
    }
    stage.simulation.Step(FramesPerPause);
    RequireFinitePoses(stage.client.world.Root());
    const bool accepted = HasEntered(stage.client);

    stage.host.Disconnect();
    stage.simulation.Step(FramesPerPause);
    stage.client.Enter();
    Require(VelmoPlayerManager::PlayerList().empty(), "no player outlasts the room");
    return accepted;
}

std::vector<Bytes> Seeds()
{
    // A frame must pass for an object to start, and the last message is a despawn.
    std::vector<Bytes> messages = RecordedVisit::Get().fromHost;
    messages.insert(messages.end() - 1, Bytes());
    return {Join(messages)};
}

} // namespace velmo::fuzz
