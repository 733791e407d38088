#pragma once

#include "platform/transport/protocol/wire.h"

#include <array>

namespace velmo::transport {

/// Stands for a visitor's IP address, which the relay keeps from the host.
using VisitorAlias = std::uint32_t;

/// A secret that is good for picking up one visitor, once.
using Ticket = std::array<std::uint8_t, 16>;

/// The channel number on datagrams between a host and its relay. All others are between host and client.
constexpr std::uint32_t RelayChannel = 0;

/// From the relay to the host: a visitor waits at the room's port.
struct Knock {
    VisitorAlias visitor = 0;
    Ticket ticket{};
};

/// How a connection to a room's port begins. A visitor's begins with a whole TLS record.
struct Opening {
    enum class Kind { Incomplete, Visitor, PickUp };

    Kind kind{};
    Ticket ticket{};
};

constexpr std::size_t PickUpSize = 1 + std::tuple_size_v<Ticket>;

/// A visitor's datagram on its way between relay and host. One without a payload only tells where the host is.
struct Parcel {
    VisitorAlias visitor = 0;
    std::uint16_t port = 0;
    ByteView payload;
};

Bytes Encode(const Knock& knock);
Bytes Encode(const Parcel& parcel);
Bytes EncodePickUp(const Ticket& ticket);

Knock ParseKnock(ByteView frame);
/// The payload points into `bytes`.
Parcel ParseParcel(ByteView bytes);
Opening ParseOpening(ByteView firstBytes);

} // namespace velmo::transport
