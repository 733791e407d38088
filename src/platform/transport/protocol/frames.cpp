/*
 * Cuts a byte stream into messages by a length in front of each. The body TakeFrame gives is a
 * view into the caller's buffer, which must stay unchanged while it is used.
 */
#include "platform/transport/protocol/frames.h"

#include "platform/transport/protocol/wire.h"

namespace velmo::transport {

namespace {

constexpr std::size_t LengthSize = 4;

} // namespace

void AppendFrame(Bytes& frames, ByteView body)
{
    const Bytes length = WireWriter().U32(static_cast<std::uint32_t>(body.size())).Take();
    frames.insert(frames.end(), length.begin(), length.end());
    frames.insert(frames.end(), body.begin(), body.end());
}

std::optional<ByteView> TakeFrame(ByteView& bytes, std::size_t maxSize)
{
    if (bytes.size() < LengthSize)
        return std::nullopt;
    const std::size_t size = WireReader(bytes).U32();
    if (size > maxSize)
        throw ProtocolError("a message is too long");
    // With a body of 5 bytes and 7 bytes received, 3 is less than 5, so `bytes` is left as it was
    // until more arrives.
    if (bytes.size() - LengthSize < size)
        return std::nullopt;
    const ByteView body = bytes.subspan(LengthSize, size);
    bytes = bytes.subspan(LengthSize + size);
    return body;
}

} // namespace velmo::transport
