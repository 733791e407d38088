/*
 * Holds the byte-run parts of the writer and the reader. The reader's numbers, texts and
 * remainders all go through Raw, so the one length test there guards them all.
 */
#include "platform/transport/protocol/wire.h"

#include <limits>

namespace velmo::transport {

WireWriter& WireWriter::Text(std::string_view text)
{
    if (text.size() > std::numeric_limits<std::uint16_t>::max())
        throw std::length_error("a text is too long to send");
    return U16(static_cast<std::uint16_t>(text.size())).Raw(AsBytes(text));
}

WireWriter& WireWriter::Raw(ByteView bytes)
{
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    return *this;
}

ByteView WireReader::Raw(std::size_t size)
{
    if (size > rest_.size())
        throw ProtocolError("a message ends too early");
    // A view into the caller's buffer and no copy, so it is valid only as long as that buffer.
    const ByteView bytes = rest_.first(size);
    rest_ = rest_.subspan(size);
    return bytes;
}

void WireReader::End() const
{
    if (!rest_.empty())
        throw ProtocolError("a message goes on past its end");
}

} // namespace velmo::transport
