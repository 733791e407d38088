/*
 * Speaks the room's protocol straight through a transport endpoint, without an application behind
 * it. The constructor returns once the connection stands. GetReady must come before Introduce or
 * any other command, since commands are addressed through the player object that it finds.
 * Incoming messages pile up for the client's whole life, and asking for them polls the endpoint
 * first.
 */
#include "simulation/rogue_client.h"

#include "room/connection/velmo_network_manager.h"
#include "room/connection/velmo_player_manager.h"

namespace velmo::test {

RogueClient::RogueClient(Simulation& simulation, SimulatedApp& host)
    : simulation_(simulation)
    , host_(host)
    , machine_(simulation.internet)
{
    // The host must already have a public endpoint, or there is no value to take here.
    transport::ServerAccess target = host.Get<VelmoNetworkManager>().PublicEndpoint().value();
    target.accessKey = MemoryServers::AccessKey;
    target.entranceSecret = host.Get<VelmoNetworkManager>().entranceSecret;
    endpoint_.emplace(machine_, target, voice);
    if (!simulation.RunUntil([this] { return IsConnected(); }))
        throw std::runtime_error("the rogue client did not get through");
}

void RogueClient::GetReady()
{
    Send(MakeMessage(MessageKind::Ready));
    // Send has run six frames by now, so the host has had time to make the player. The last
    // connection is taken for this client's, so nobody else may join in between.
    player_ = host_.Get<VelmoNetworkManager>().Connections().back()->Player();
}

void RogueClient::Introduce(const std::string& userId, bool claimsToHost)
{
    // These numbers must match the order of the commands in VelmoPlayerManager.
    constexpr std::uint32_t setUserId = 0;
    constexpr std::uint32_t setRole = 3;
    Command<VelmoPlayerManager>(setUserId, NullableString(userId));
    Command<VelmoPlayerManager>(setRole, claimsToHost);
}

bool RogueClient::IsConnected()
{
    Poll();
    return connected_;
}

std::string RogueClient::Received()
{
    std::string received;
    for (const Bytes& message : Messages())
        received += AsText(message);
    return received;
}

const std::vector<Bytes>& RogueClient::Messages()
{
    Poll();
    return messages_;
}

void RogueClient::Poll()
{
    using enum transport::ClientEvent::Kind;
    for (const transport::ClientEvent& event : endpoint_->Poll()) {
        // The latest event decides: any kind but these two counts as disconnected. A poll without
        // events leaves the state alone.
        connected_ = event.kind == Connected || event.kind == Message;
        if (event.kind == Message)
            messages_.push_back(event.message);
    }
}

void RogueClient::SendRaw(ByteView message)
{
    endpoint_->Send(message);
    endpoint_->Flush();
}

void RogueClient::Send(const NetworkWriter& message)
{
    SendRaw(message.Written());
    simulation_.Step(6);
}

} // namespace velmo::test
