// A client's replication messages to the counselor's whole application, which passes their effects on to an honest
// client. An empty message lets a frame pass. The second byte of a message is taken relative to the sender's own
// object, whose number grows with each input.

#include "fuzz/room/recorded_visit.h"
#include "fuzz/room/reused.h"
#include "fuzz/support/target.h"
#include "fuzz/support/watched_world.h"
#include "room/connection/velmo_room_manager.h"
#include "simulation/rogue_client.h"
#include "simulation/room_visit.h"

namespace velmo::fuzz {

using namespace test;

namespace {

constexpr std::size_t ObjectByte = 1;

struct Stage {
    Stage()
    {
        PrepareForFuzzing(host);
        PrepareForFuzzing(client);
        host.Click("ChatButton");
    }

    bool IsSpent() { return !HasEntered(client); }

    Simulation simulation;
    SimulatedApp& host = EnterRoom(simulation, "counselor");
    SimulatedApp& client = EnterRoom(simulation, "client1");
};

} // namespace

bool Run(ByteView input)
{
    Stage& stage = Reused<Stage>();
    RogueClient rogue(stage.simulation, stage.host);
    rogue.GetReady();
    const NetId own = rogue.Player().GetComponent<NetworkIdentity>()->Id();

    for (const ByteView piece : Split(input)) {
        Bytes message(piece.begin(), piece.end());
        if (message.size() > ObjectByte)
            message[ObjectByte] += own;
        if (message.empty())
            stage.simulation.Step();
        else
            rogue.SendRaw(message);
    }
    stage.simulation.Step(4);

    Require(HasEntered(stage.host), "the host stays in the room");
    // Only the host's kick for a doubled user id may end another's visit.
    const std::string kicked = VelmoRoomManager::ReasonMessages(KickReason::SameUserIdDetected);
    Require(HasEntered(stage.client) || stage.client.Dialog() == kicked, "the other client stays in the room");
    RequireFinitePoses(stage.host.world.Root());
    RequireFinitePoses(stage.client.world.Root());
    return rogue.IsConnected();
}

std::vector<Bytes> Seeds()
{
    std::vector<Bytes> messages = RecordedVisit::Get().fromClient;
    for (Bytes& message : messages)
        message.at(ObjectByte) = 0;
    return {Join(messages)};
}

} // namespace velmo::fuzz
