/*
 * Passes voice packets through two replaceable callbacks, one for each direction. Each has its own
 * mutex, held while it runs, so replacing a callback waits for a running call to end, and sending
 * does not hold up delivery.
 */
#include "platform/transport/voice_path.h"

namespace velmo::transport {

void VoicePath::SetReceiver(Receiver receiver)
{
    const std::scoped_lock lock(receiverMutex_);
    receiver_ = std::move(receiver);
}

void VoicePath::Send(ByteView packet)
{
    const std::scoped_lock lock(senderMutex_);
    // The sender gets its own copy, so the caller may reuse the buffer.
    if (sender_ && packet.size() <= MaxVoiceSize)
        sender_(Bytes(packet.begin(), packet.end()));
}

PeerId VoicePath::LocalId() const
{
    const std::scoped_lock lock(senderMutex_);
    return localId_;
}

void VoicePath::Attach(PeerId localId, Sender sender)
{
    const std::scoped_lock lock(senderMutex_);
    localId_ = localId;
    sender_ = std::move(sender);
}

void VoicePath::Detach()
{
    Attach(NoPeer, nullptr);
}

void VoicePath::Deliver(PeerId speaker, ByteView packet)
{
    const std::scoped_lock lock(receiverMutex_);
    if (receiver_)
        receiver_(speaker, packet);
}

} // namespace velmo::transport
