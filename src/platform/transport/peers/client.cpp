/*
 * Keeps one link to a host and, once welcomed, a voice lane beside it. OnWelcome makes the socket,
 * then the lane that sends through it, then lets the voice path feed that lane. Reliable messages
 * go from OnFrame to the event mailbox, voice straight to the voice path, and OnClosed reports the
 * end.
 */
#include "platform/transport/peers/client.h"

#include "platform/transport/protocol/peer_messages.h"

namespace velmo::transport {

Client::Client(Network& network, const ServerAccess& host, std::shared_ptr<VoicePath> voice,
               Mailbox<ClientEvent>& events)
    : network_(network)
    , voice_(std::move(voice))
    , events_(events)
    , link_(network, host, Service::Host, MaxPeerFrameSize, *this)
{
}

Client::~Client()
{
    // OnClosed detaches the voice of a welcomed link that ends, so this covers a client destroyed
    // while still connected.
    if (link_.WasWelcomed() && link_->IsOpen())
        voice_->Detach();
}

void Client::SendFrames(ByteView frames)
{
    if (link_.WasWelcomed())
        link_->SendFrames(frames);
}

void Client::OnWelcome(const Reply& reply)
{
    if (reply.peer <= HostPeer)
        throw ProtocolError("the host gave us no id");
    // The handler uses lane_, which the next statement fills; no handler runs inside a network
    // call, so none comes too early.
    socket_ = network_.Bind({}, [this](const SocketAddress& from, ByteView bytes) { lane_->OnDatagram(from, bytes); });
    lane_ = std::make_shared<VoiceLane>(network_, *link_, reply.peer, link_->Remote(),
                                        std::bind_front(&DatagramSocket::Send, socket_.get()),
                                        std::bind_front(&VoicePath::Deliver, voice_.get()));
    lane_->Probe();
    AttachVoice(reply.peer);
    events_.Put({.kind = ClientEvent::Kind::Connected, .localId = reply.peer});
}

void Client::AttachVoice(PeerId id)
{
    voice_->Attach(id, [this, id, weakLane = std::weak_ptr(lane_)](Bytes packet) {
        network_.Post([this, id, weakLane, packet = std::move(packet)] {
            // The lane dies with the client on this thread, so a successful lock also proves that
            // `this` is valid. The link must be open too, since OnClosed destroys the socket to
            // which the lane keeps a plain pointer.
            if (const auto lane = weakLane.lock(); lane && link_->IsOpen())
                lane->Send(id, packet);
        });
    });
}

void Client::OnFrame(ByteView frame)
{
    const PeerMessage message = ParsePeerMessage(frame);
    if (message.kind == PeerMessage::Kind::Voice)
        return voice_->Deliver(message.speaker, message.payload);
    if (message.kind != PeerMessage::Kind::Reliable)
        throw ProtocolError("a probe on the stream");
    Bytes payload(message.payload.begin(), message.payload.end());
    if (!events_.PutMessage(HostPeer, {.kind = ClientEvent::Kind::Message, .message = std::move(payload)}))
        link_->Drop("the host sends more than can be handled");
}

void Client::OnClosed(const std::string& reason)
{
    socket_.reset();
    if (link_.WasWelcomed())
        voice_->Detach();
    events_.Put({.kind = link_.WasWelcomed() ? ClientEvent::Kind::Disconnected : ClientEvent::Kind::Failed,
                 .reason = reason,
                 .accessRefused = link_.WasRefusedAccess()});
}

} // namespace velmo::transport
