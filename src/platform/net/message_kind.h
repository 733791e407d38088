#pragma once

#include "platform/net/encoding.h"

namespace velmo {

/// The first byte of every replication message. docs/protocol.md gives what follows it.
enum class MessageKind : std::uint8_t { Ready = 1, Command, Spawn, Despawn, Changes, ClientCall };

template <>
struct Encoding<MessageKind> {
    static void Write(NetworkWriter& writer, MessageKind kind) { writer.Write(static_cast<std::uint8_t>(kind)); }
    static MessageKind Read(NetworkReader& reader) { return MessageKind{reader.Read<std::uint8_t>()}; }
};

template <class... Fields>
NetworkWriter MakeMessage(MessageKind kind, const Fields&... fields)
{
    NetworkWriter writer;
    writer.Write(kind, fields...);
    return writer;
}

} // namespace velmo
