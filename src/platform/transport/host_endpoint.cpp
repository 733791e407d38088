/*
 * Carries calls from the main thread to a `Host` by posting closures through `OnNetwork`, and
 * brings its events back through a mailbox that `Poll` empties. Messages are framed and gathered
 * per peer in `unsent` until `Flush` hands them over as one batch. `Disconnect` and the destructor
 * flush before they close, so that what was queued goes first.
 */
#include "platform/transport/host_endpoint.h"

#include "platform/transport/on_network.h"
#include "platform/transport/peers/host.h"
#include "platform/transport/protocol/frames.h"
#include "platform/transport/protocol/peer_messages.h"

namespace velmo::transport {

struct HostEndpoint::State {
    State(Network& network, const HostOptions& options, const Identity& identity)
        : fingerprint(identity.Fingerprint())
        , voice(options.voice)
        , host(network, options, identity, events)
    {
    }

    std::string fingerprint;
    std::shared_ptr<VoicePath> voice;
    std::map<PeerId, Bytes> unsent;
    Mailbox<HostEvent> events;
    // Declared last, so that it is built after `events`, which it is given by reference, and
    // destroyed before it.
    OnNetwork<Host> host;
};

HostEndpoint::HostEndpoint(Network& network, const HostOptions& options)
    : state_(std::make_unique<State>(network, options, Identity::Make()))
{
    state_->voice->Attach(HostPeer, [state = state_.get()](Bytes packet) {
        state->host.Post([packet = std::move(packet)](Host& host) { host.Spread(HostPeer, packet); });
    });
}

HostEndpoint::~HostEndpoint()
{
    // The attached callback holds a bare pointer to the state, so it is detached before the state
    // goes.
    state_->voice->Detach();
    Flush();
}

const std::string& HostEndpoint::Fingerprint() const
{
    return state_->fingerprint;
}

std::vector<HostEvent> HostEndpoint::Poll()
{
    return state_->events.Take();
}

void HostEndpoint::Send(PeerId peer, ByteView message)
{
    AppendFrame(state_->unsent[peer], Encode(PeerMessage{.kind = PeerMessage::Kind::Reliable, .payload = message}));
}

void HostEndpoint::Flush()
{
    if (state_->unsent.empty())
        return;
    state_->host.Post([unsent = std::exchange(state_->unsent, {})](Host& host) {
        for (const auto& [peer, frames] : unsent)
            host.SendFrames(peer, frames);
    });
}

void HostEndpoint::Admit(PeerId peer)
{
    state_->host.Post([peer](Host& host) { host.Admit(peer); });
}

void HostEndpoint::Disconnect(PeerId peer)
{
    Flush();
    state_->host.Post([peer](Host& host) { host.Disconnect(peer); });
}

} // namespace velmo::transport
