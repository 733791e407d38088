#pragma once

#include "platform/transport/peer.h"
#include "platform/transport/protocol/wire.h"

namespace velmo::transport {

constexpr std::size_t MaxPeerFrameSize = MaxMessageSize + 1;

/// What a host and a client tell each other, in a frame or in a sealed datagram.
struct PeerMessage {
    enum class Kind : std::uint8_t {
        Reliable = 1, ///< `payload` is the application's. Frames only.
        Voice, ///< `payload` is what `speaker` said.
        Probe, ///< `hearsYou` tells whether the other side's datagrams arrive. Datagrams only.
    };

    Kind kind{};
    PeerId speaker = NoPeer;
    bool hearsYou = false;
    ByteView payload;
};

/// Throws `std::length_error` for a reliable message beyond `MaxMessageSize`.
Bytes Encode(const PeerMessage& message);

/// The payload points into `bytes`.
PeerMessage ParsePeerMessage(ByteView bytes);

} // namespace velmo::transport
