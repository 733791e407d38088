/*
 * Turns values into message bytes and back. Lengths and 32-bit integers travel as varints, seven
 * bits a byte with the lowest group first; floats take four bytes, highest first. Texts and byte
 * arrays follow their length. Reading consumes `rest_` from the front through `ReadRaw`, so values
 * must be read in the order in which they were written.
 */
#include "platform/net/encoding.h"

#include <bit>
#include <limits>

namespace velmo {

namespace {

constexpr unsigned VarintBits = 7;
constexpr std::uint8_t VarintMore = 0x80;

/// Cuts one UTF-8 sequence off the front; false when it is not well-formed.
bool SkipCharacter(ByteView& text)
{
    // The leading ones of the first byte give the length: 0xE2 has three, so three bytes. A single
    // one marks a continuation byte, which cannot begin a character. `text` must not be empty.
    const auto ones = static_cast<std::size_t>(std::countl_one(text.front()));
    const std::size_t length = ones == 0 ? 1 : ones;
    if (ones == 1 || length > 4 || length > text.size())
        return false;

    // Strips the length bits, then adds six bits for each further byte: E2 82 AC gives 0x2, 0x82,
    // 0x20AC.
    char32_t code = text.front() & (0x7FU >> ones);
    for (const std::uint8_t byte : text.subspan(1, length - 1)) {
        if (std::countl_one(byte) != 1)
            return false;
        code = code << 6U | (byte & 0x3FU);
    }
    text = text.subspan(length);

    // Indexed by length, to refuse characters written longer than necessary: C0 80 decodes to 0,
    // below the 0x80 that two bytes require.
    constexpr char32_t smallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
    return code >= smallestOfLength[length] && code <= 0x10FFFF && !isSurrogate;
}

} // namespace

void NetworkWriter::WriteVarint(std::uint64_t value)
{
    // The high bit says that more bytes follow: 300 becomes AC 02.
    for (; value >= VarintMore; value >>= VarintBits)
        bytes_.push_back(static_cast<std::uint8_t>(value | VarintMore));
    bytes_.push_back(static_cast<std::uint8_t>(value));
}

void NetworkWriter::WriteLength(std::optional<std::size_t> length)
{
    // An empty optional compares less than any number, so "none" passes.
    if (length > MaxEncodedLength)
        throw std::length_error("a text or an array is too long to be sent");
    // Shifted by one to keep 0 for "none"; an empty text is sent as 1.
    WriteVarint(length ? *length + 1 : 0);
}

void NetworkWriter::WriteRaw(ByteView bytes)
{
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
}

std::uint64_t NetworkReader::ReadVarint(std::uint64_t largest)
{
    std::uint64_t value = 0;
    for (unsigned shift = 0; shift < std::numeric_limits<std::uint64_t>::digits; shift += VarintBits) {
        const std::uint8_t byte = ReadRaw(1).front();
        const std::uint64_t bits = byte % VarintMore;
        value |= bits << shift;
        // Shifting back reveals bits lost off the top: in the tenth byte, at shift 63, only one
        // bit still fits.
        if (value >> shift != bits || value > largest)
            break;
        if (byte < VarintMore)
            return value;
    }
    throw ProtocolError("a number is out of range");
}

std::optional<std::size_t> NetworkReader::ReadLength()
{
    const std::uint64_t lengthPlusOne = ReadVarint(MaxEncodedLength + 1);
    // Checked before `ReadArray` allocates, so a short message cannot ask for more elements than
    // it has bytes left.
    if (lengthPlusOne > rest_.size() + 1)
        throw ProtocolError("a length reaches beyond the message");
    return lengthPlusOne == 0 ? std::nullopt : std::optional<std::size_t>(lengthPlusOne - 1);
}

ByteView NetworkReader::ReadRaw(std::size_t count)
{
    if (count > rest_.size())
        throw ProtocolError("the message is cut short");
    // The exchange moves `rest_` on and returns the old view, cut to `count`. The result points
    // into the message and copies nothing.
    return std::exchange(rest_, rest_.subspan(count)).first(count);
}

void NetworkReader::ExpectEnd() const
{
    if (!rest_.empty())
        throw ProtocolError("the message goes on after its end");
}

std::uint32_t Encoding<std::uint32_t>::Read(NetworkReader& reader)
{
    return static_cast<std::uint32_t>(reader.ReadVarint(std::numeric_limits<std::uint32_t>::max()));
}

void Encoding<std::int32_t>::Write(NetworkWriter& writer, std::int32_t value)
{
    // Zigzag keeps small negative numbers short: 0, -1, 1, -2 become 0, 1, 2, 3.
    const std::uint32_t doubled = static_cast<std::uint32_t>(value) << 1U;
    writer.WriteVarint(value < 0 ? ~doubled : doubled);
}

std::int32_t Encoding<std::int32_t>::Read(NetworkReader& reader)
{
    const auto zigzag = reader.Read<std::uint32_t>();
    // An odd number was negative: 5 gives ~2, which is -3.
    return static_cast<std::int32_t>(zigzag % 2 == 1 ? ~(zigzag >> 1U) : zigzag >> 1U);
}

void Encoding<float>::Write(NetworkWriter& writer, float value)
{
    const auto bits = std::bit_cast<std::uint32_t>(value);
    // Shifts fix the byte order whatever the machine's own: 1.0 is sent as 3F 80 00 00.
    for (const unsigned shift : {24U, 16U, 8U, 0U})
        writer.Write(static_cast<std::uint8_t>(bits >> shift));
}

float Encoding<float>::Read(NetworkReader& reader)
{
    std::uint32_t bits = 0;
    for (const std::uint8_t byte : reader.ReadRaw(sizeof bits))
        bits = bits << 8U | byte;
    return std::bit_cast<float>(bits);
}

void Encoding<NullableString>::Write(NetworkWriter& writer, const NullableString& text)
{
    if (!text)
        return writer.WriteLength(std::nullopt);
    writer.WriteLength(text->size());
    writer.WriteRaw(AsBytes(*text));
}

NullableString Encoding<NullableString>::Read(NetworkReader& reader)
{
    const std::optional<std::size_t> length = reader.ReadLength();
    if (!length)
        return std::nullopt;
    const ByteView text = reader.ReadRaw(*length);
    for (ByteView rest = text; !rest.empty();) {
        if (!SkipCharacter(rest))
            throw ProtocolError("a text is not UTF-8");
    }
    return std::string(AsText(text));
}

void Encoding<Bytes>::Write(NetworkWriter& writer, const Bytes& bytes)
{
    writer.WriteLength(bytes.size());
    writer.WriteRaw(bytes);
}

Bytes Encoding<Bytes>::Read(NetworkReader& reader)
{
    // A length of "none" is read as an empty array.
    const ByteView bytes = reader.ReadRaw(reader.ReadLength().value_or(0));
    return {bytes.begin(), bytes.end()};
}

} // namespace velmo
