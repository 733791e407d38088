/*
 * Chooses for every voice packet between datagrams and the link. Both sides probe at each tick and
 * say whether they have heard the other lately; a probe that says yes confirms the way out, and
 * datagrams are used while that confirmation is recent.
 */
#include "platform/transport/peers/voice_lane.h"

#include "platform/transport/protocol/peer_messages.h"

namespace velmo::transport {

namespace {

// With a probe at every tick, a few may be lost before the lane falls back to the link.
constexpr Duration ProbeLifetime = 4 * TickInterval;

/// Speech that would have to wait behind this much comes too late to be of use.
constexpr std::size_t MaxQueuedBeforeVoice = 16 * 1024;

} // namespace

VoiceLane::VoiceLane(Network& network, Link& link, PeerId client, std::optional<SocketAddress> destination,
                     DatagramSender sender, Receiver receiver)
    : network_(network)
    , link_(link)
    , seal_(link.MakeSeal(client))
    , followsSource_(!destination)
    , destination_(destination)
    , sender_(std::move(sender))
    , receiver_(std::move(receiver))
{
}

void VoiceLane::Send(PeerId speaker, ByteView packet)
{
    const Bytes message = Encode(PeerMessage{.kind = PeerMessage::Kind::Voice, .speaker = speaker, .payload = packet});
    // Without a confirmed path the link carries the packet, unless 16384 bytes or more are waiting
    // there; then it is dropped.
    if (destination_ && IsRecent(lastConfirmed_))
        sender_(*destination_, seal_.Seal(message));
    else if (link_.Queued() < MaxQueuedBeforeVoice)
        link_.Send(message);
}

void VoiceLane::OnDatagram(const SocketAddress& from, ByteView datagram)
{
    const auto opened = seal_.Open(datagram);
    if (!opened)
        return;
    PeerMessage message;
    try {
        message = ParsePeerMessage(opened->content);
    } catch (const ProtocolError&) {
        return;
    }

    // A datagram that arrives late, from an address since given up, must not turn the destination
    // back.
    if (followsSource_ && opened->newest)
        destination_ = from;
    // Taken before lastHeard_ changes. The first datagram is answered at once with hearsYou set;
    // the other side, if it heard nothing before, answers likewise, and both are confirmed without
    // waiting for a tick.
    const bool wasHearing = IsRecent(lastHeard_);
    lastHeard_ = network_.Now();
    if (!wasHearing)
        Probe();
    if (message.kind == PeerMessage::Kind::Probe && message.hearsYou)
        lastConfirmed_ = lastHeard_;
    if (message.kind == PeerMessage::Kind::Voice)
        receiver_(message.speaker, message.payload);
}

void VoiceLane::Probe()
{
    const PeerMessage probe{.kind = PeerMessage::Kind::Probe, .hearsYou = IsRecent(lastHeard_)};
    if (destination_)
        sender_(*destination_, seal_.Seal(Encode(probe)));
}

bool VoiceLane::IsRecent(const std::optional<Time>& time) const
{
    return time && network_.Now() - *time <= ProbeLifetime;
}

} // namespace velmo::transport
