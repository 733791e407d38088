/*
 * Checks the network encoding from both ends: what NetworkWriter writes has to come back equal
 * from NetworkReader, and malformed bytes have to raise a ProtocolError instead of giving a value.
 */
#include "platform/net/encoding.h"

#include <limits>

#include <gtest/gtest.h>

namespace velmo {
namespace {

// Puts all values into one buffer, so a read that takes too few or too many bytes also upsets the
// values after it or the check for the end.
template <class T>
void ExpectRoundTrip(std::initializer_list<T> values)
{
    NetworkWriter writer;
    for (const T& value : values)
        writer.Write(value);
    NetworkReader reader(writer.Written());
    for (const T& value : values)
        EXPECT_EQ(reader.Read<T>(), value);
    EXPECT_NO_THROW(reader.ExpectEnd());
}

template <class T>
void ExpectRefused(std::initializer_list<Bytes> inputs)
{
    for (const Bytes& input : inputs)
        EXPECT_THROW(NetworkReader(input).Read<T>(), ProtocolError) << testing::PrintToString(input);
}

TEST(Encoding, ValuesReadBackAsWritten)
{
    using Limits = std::numeric_limits<std::int32_t>;
    ExpectRoundTrip<std::int32_t>({0, -1, 63, 64, -65, Limits::min(), Limits::max()});
    // 127 is the largest value that fits seven bits, and 128 is the first to need a second byte.
    ExpectRoundTrip<std::uint32_t>({0, 127, 128, 0xFFFFFFFF});
    ExpectRoundTrip<float>({0, -0.1F, std::numeric_limits<float>::infinity()});
    ExpectRoundTrip<NullableString>({std::nullopt, "", "相談室 🌱 é", std::string(MaxEncodedLength, 'a')});
    ExpectRoundTrip<Bytes>({{}, {0, 255}});
}

TEST(Encoding, RefusesWhatIsCutShortOutOfRangeOrNotText)
{
    ExpectRefused<bool>({{}, {2}});
    ExpectRefused<float>({{1, 2, 3}});
    // A high bit promises another byte, so a lone 0x80 is cut short. In the second input 0x10 is
    // shifted by 28 bits and gives 2^32, one more than fits.
    ExpectRefused<std::uint32_t>({{0x80}, {0x80, 0x80, 0x80, 0x80, 0x10}, Bytes(20, 0x80)});
    ExpectRefused<Bytes>({{3, 1}, {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}});
    // The leading number is one more than the count of bytes after it, as in 2 before a single
    // byte, so these inputs fail for their text and not for their length.
    ExpectRefused<NullableString>({
        {2, 0x80}, // a lone continuation
        {3, 0xE3, 0x81}, // cut short
        {3, 0xC0, 0x8A}, // an overlong line feed
        {4, 0xED, 0xA0, 0x80}, // a surrogate
        {5, 0xF4, 0x90, 0x80, 0x80}, // beyond Unicode
    });
    EXPECT_THROW(NetworkWriter().Write(Bytes(MaxEncodedLength + 1)), std::length_error);
}

} // namespace
} // namespace velmo
