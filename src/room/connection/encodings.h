/*
 * Declares a writer and a reader for each of the room's types and binds them to the type through a
 * specialization of Encoding. Code that encodes one of these types must include this header first,
 * because a specialization has to be declared before its first use.
 */
#pragma once

#include "common/kick_reason.h"
#include "common/message_info.h"
#include "common/player_role.h"
#include "platform/net/encoding.h"

// The wire forms of the room's own types. The two enums are read back without a range test.

namespace velmo {

using IntArray = NullableArray<std::int32_t>;
using FloatArray = NullableArray<float>;

void WriteIntArray(NetworkWriter& writer, const IntArray& array);
IntArray ReadIntArray(NetworkReader& reader);

void WriteFloatArray(NetworkWriter& writer, const FloatArray& array);
FloatArray ReadFloatArray(NetworkReader& reader);

void WriteKickReason(NetworkWriter& writer, KickReason reason);
KickReason ReadKickReason(NetworkReader& reader);

void WriteRole(NetworkWriter& writer, PlayerRole role);
PlayerRole ReadRole(NetworkReader& reader);

void WriteMessageInfo(NetworkWriter& writer, const std::optional<MessageInfo>& record);
std::optional<MessageInfo> ReadMessageInfo(NetworkReader& reader);

// The two functions are template arguments here, so their declarations have to stand above the
// specializations.
template <>
struct Encoding<IntArray> : EncodedBy<WriteIntArray, ReadIntArray> {
};
template <>
struct Encoding<FloatArray> : EncodedBy<WriteFloatArray, ReadFloatArray> {
};
template <>
struct Encoding<KickReason> : EncodedBy<WriteKickReason, ReadKickReason> {
};
template <>
struct Encoding<PlayerRole> : EncodedBy<WriteRole, ReadRole> {
};
// Bound to the optional, not to the bare record, so that a missing record can travel too. The chat
// relay's Line is this very type and tests for that case.
template <>
struct Encoding<std::optional<MessageInfo>> : EncodedBy<WriteMessageInfo, ReadMessageInfo> {
};

} // namespace velmo
