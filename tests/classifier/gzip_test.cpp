/*
 * Gzip output must come back unchanged through Gunzip when it fits the given limit, while content
 * past the limit, a truncated stream or a damaged checksum must end in a FormatError.
 */
#include "platform/classifier/gzip.h"

#include "platform/classifier/format_error.h"

#include <algorithm>
#include <random>

#include <gtest/gtest.h>

namespace velmo {
namespace {

TEST(Gzip, ReturnsWhatWasPackedUpToTheLimit)
{
    for (const std::size_t size : {0, 1, 65536, 300'000}) {
        Bytes content(size);
        std::ranges::generate(content, std::minstd_rand());
        EXPECT_EQ(Gunzip(Gzip(content), size), content) << size;
    }
    EXPECT_THROW(Gunzip(Gzip(Bytes(1'000'001)), 1'000'000), FormatError);
}

TEST(Gzip, RefusesEveryTruncationAndAWrongChecksum)
{
    Bytes packed = Gzip(AsBytes("a smile, a smile, a smile"));
    for (std::size_t size = 0; size < packed.size(); ++size)
        EXPECT_THROW(Gunzip(ByteView(packed).first(size), 100), FormatError) << size;
    // A gzip stream ends with a four-byte CRC-32 and a four-byte length, so the fifth byte from
    // the end belongs to the checksum.
    packed[packed.size() - 5] ^= 1;
    EXPECT_THROW(Gunzip(packed, 100), FormatError);
}

} // namespace
} // namespace velmo
