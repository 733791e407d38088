#pragma once

#include "platform/transport/host_endpoint.h"
#include "platform/transport/matchmaker_connection.h"
#include "simulation/simulation.h"

namespace velmo::fuzz {

/// A host that holds the access key and obeys nothing. It publishes a room and sends whatever it is given.
class RogueHost {
public:
    /// `match` is that of an honest host of the room.
    RogueHost(test::Simulation& simulation, transport::MatchData match);

    /// Takes an application from its login screen into the room, up to its first message.
    void Receive(test::SimulatedApp& client, const std::string& account);

    /// Lets no time pass.
    void Send(ByteView message);
    void Disconnect();

    /// The client's messages since the last call.
    std::vector<Bytes> TakeMessages();

private:
    test::Simulation& simulation_;
    test::MemoryNetwork machine_;
    transport::HostEndpoint endpoint_;
    transport::MatchmakerConnection matchmaker_;
    transport::PeerId client_ = transport::NoPeer;
};

} // namespace velmo::fuzz
