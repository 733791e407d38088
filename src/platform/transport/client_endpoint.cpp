#include "platform/transport/client_endpoint.h"

#include "platform/transport/on_network.h"
#include "platform/transport/peers/client.h"
#include "platform/transport/protocol/frames.h"
#include "platform/transport/protocol/peer_messages.h"

namespace velmo::transport {

struct ClientEndpoint::State {
    State(Network& network, const ServerAccess& host, std::shared_ptr<VoicePath> voice)
        : client(network, host, std::move(voice), events)
    {
    }

    Bytes unsent;
    Mailbox<ClientEvent> events;
    OnNetwork<Client> client;
};

ClientEndpoint::ClientEndpoint(Network& network, const ServerAccess& host, std::shared_ptr<VoicePath> voice)
{
    if (host.fingerprint.empty())
        throw NetworkError("the host's fingerprint is not known");
    state_ = std::make_unique<State>(network, host, std::move(voice));
}

ClientEndpoint::~ClientEndpoint()
{
    Flush();
}

std::vector<ClientEvent> ClientEndpoint::Poll()
{
    return state_->events.Take();
}

void ClientEndpoint::Send(ByteView message)
{
    AppendFrame(state_->unsent, Encode(PeerMessage{.kind = PeerMessage::Kind::Reliable, .payload = message}));
}

void ClientEndpoint::Flush()
{
    if (!state_->unsent.empty())
        state_->client.Post(
            [frames = std::exchange(state_->unsent, {})](Client& client) { client.SendFrames(frames); });
}

} // namespace velmo::transport
