#pragma once

#include "platform/transport/address.h"
#include "platform/transport/link/crowd.h"
#include "platform/transport/security/identity.h"

namespace velmo::server {

struct RelayOptions {
    /// Where hosts call. The rooms' ports are opened on the same IP address.
    transport::Address local{"", 7411};
    transport::Identity identity;
    std::string accessKey;

    /// The name or address under which clients reach the rooms. If empty, each host gives out the one it called.
    std::string publicHost;
    /// Each room takes one of these for both TCP and UDP. With 0 for both, the system picks.
    std::uint16_t firstRoomPort = 20000;
    std::uint16_t lastRoomPort = 20999;

    /// Hosts in the middle of TLS and their greeting. A room's port keeps its own, smaller share for visitors.
    transport::WaitingLimits handshakes;
    std::size_t maxRooms = 500;
    /// Ten addresses must not be able to take every room.
    std::size_t maxRoomsPerAddress = 20;
    /// For each visitor and direction. Streams are slowed down to it; datagrams beyond it are dropped.
    std::size_t maxBytesPerSecond = 1024 * 1024;
    std::size_t maxDatagramsPerSecond = 2000;
};

} // namespace velmo::server
