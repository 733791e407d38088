/*
 * Writes the room's types into network messages and reads them back. Each writer and its reader
 * form a pair that must agree on the order and width of the values, since no field names are
 * written. A change to one side needs the same change on the other, and on every peer.
 */
#include "room/connection/encodings.h"

namespace velmo {

void WriteIntArray(NetworkWriter& writer, const IntArray& array)
{
    writer.WriteArray(array);
}

IntArray ReadIntArray(NetworkReader& reader)
{
    return reader.ReadArray<std::int32_t>();
}

void WriteFloatArray(NetworkWriter& writer, const FloatArray& array)
{
    writer.WriteArray(array);
}

FloatArray ReadFloatArray(NetworkReader& reader)
{
    return reader.ReadArray<float>();
}

void WriteKickReason(NetworkWriter& writer, KickReason reason)
{
    // The cast fixes the width at 32 bits, whatever type underlies the enum.
    writer.Write(static_cast<std::int32_t>(reason));
}

KickReason ReadKickReason(NetworkReader& reader)
{
    // A number without an enumerator still comes through as a KickReason, so code that branches on
    // it must allow for unnamed values.
    return KickReason{reader.Read<std::int32_t>()};
}

void WriteRole(NetworkWriter& writer, PlayerRole role)
{
    writer.Write(static_cast<std::int32_t>(role));
}

PlayerRole ReadRole(NetworkReader& reader)
{
    return PlayerRole{reader.Read<std::int32_t>()};
}

void WriteMessageInfo(NetworkWriter& writer, const std::optional<MessageInfo>& record)
{
    // The flag comes first, so a missing record is this one value and the reader stops after it.
    writer.Write(record.has_value());
    if (record) {
        writer.Write(record->SenderUserId, record->SenderNickName, record->RecipientUserId, record->RecipientNickName,
                     record->Message, record->IsPrivate);
    }
}

std::optional<MessageInfo> ReadMessageInfo(NetworkReader& reader)
{
    if (!reader.Read<bool>())
        return std::nullopt;
    // Braced initializers are evaluated from left to right, so these reads follow the order of the
    // writes above. As arguments of an ordinary function call they would have no guaranteed order.
    return MessageInfo{.SenderUserId = reader.Read<NullableString>(),
                       .SenderNickName = reader.Read<NullableString>(),
                       .RecipientUserId = reader.Read<NullableString>(),
                       .RecipientNickName = reader.Read<NullableString>(),
                       .Message = reader.Read<NullableString>(),
                       .IsPrivate = reader.Read<bool>()};
}

} // namespace velmo
