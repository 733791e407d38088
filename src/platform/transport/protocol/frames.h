#pragma once

#include "platform/base/bytes.h"

#include <optional>

namespace velmo::transport {

/// Appends `body` behind its 32-bit length.
void AppendFrame(Bytes& frames, ByteView body);

/// Takes the first frame off `bytes` and gives its body, or nothing while it is incomplete.
/// Throws `ProtocolError` as soon as the length is known to exceed `maxSize`.
std::optional<ByteView> TakeFrame(ByteView& bytes, std::size_t maxSize);

} // namespace velmo::transport
