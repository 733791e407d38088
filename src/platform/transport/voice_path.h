#pragma once

#include "platform/base/bytes.h"
#include "platform/transport/peer.h"

#include <functional>
#include <mutex>

namespace velmo::transport {

/// Carries voice packets between the admitted peers of a room without passing through the main thread. Packets may
/// be lost or overtake each other, but none is forged or delivered twice. An application keeps one path for life
/// and lends it to each endpoint in turn. Every function may be called from any thread.
class VoicePath {
public:
    /// Runs on the network's thread and must be quick. `speaker` is stamped by the host, never by the sender.
    using Receiver = std::function<void(PeerId speaker, ByteView packet)>;
    using Sender = std::function<void(Bytes packet)>;

    /// Once this returns, the earlier receiver is not running and never will again. Not to be called by a receiver.
    void SetReceiver(Receiver receiver);

    /// Sends to every other admitted peer. Does nothing outside a room, or with more than `MaxVoiceSize` bytes.
    void Send(ByteView packet);

    /// `NoPeer` outside a room.
    PeerId LocalId() const;

    // For the endpoints.
    void Attach(PeerId localId, Sender sender);
    void Detach();
    void Deliver(PeerId speaker, ByteView packet);

private:
    mutable std::mutex senderMutex_;
    PeerId localId_ = NoPeer;
    Sender sender_;

    std::mutex receiverMutex_;
    Receiver receiver_;
};

} // namespace velmo::transport
