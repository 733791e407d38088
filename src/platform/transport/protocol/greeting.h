#pragma once

#include "platform/transport/address.h"
#include "platform/transport/peer.h"
#include "platform/transport/protocol/wire.h"

namespace velmo::transport {

constexpr std::uint16_t ProtocolVersion = 3;
constexpr std::size_t MaxGreetingSize = 1024;

enum class Service : std::uint8_t { Host = 1, Relay, Matchmaker };

/// The caller's first frame on every link.
struct Hello {
    std::uint16_t version = ProtocolVersion;
    Service service{};
    std::string accessKey;
    /// To a host: that the caller knows the secret of its entrance (`ProveEntrance`). Empty for the servers.
    Bytes entranceProof;
};

enum class Verdict : std::uint8_t { Welcome, WrongVersion, WrongService, WrongAccessKey, Full, WrongEntrance };

/// The answer to `Hello`.
struct Reply {
    Verdict verdict = Verdict::Welcome;
    /// From a host: the caller's id.
    PeerId peer = NoPeer;
    /// From a relay: the room's public address. From a matchmaker: the caller's own.
    Address address;
};

Bytes Encode(const Hello& hello);
Bytes Encode(const Reply& reply);
Hello ParseHello(ByteView frame);
Reply ParseReply(ByteView frame);

std::string Describe(Verdict verdict);

} // namespace velmo::transport
