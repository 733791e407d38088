/*
 * Pins the exact bytes of the room's network types: each value is written and compared with the
 * expected bytes, then read back from those same bytes.
 */
#include "room/connection/encodings.h"

#include <gtest/gtest.h>

namespace velmo {
namespace {

template <class T>
void ExpectWireForm(const T& value, const Bytes& wire)
{
    NetworkWriter writer;
    writer.Write(value);
    EXPECT_EQ(writer.Written(), wire);
    EXPECT_TRUE(NetworkReader(wire).Read<T>() == value) << testing::PrintToString(wire);
}

TEST(RoomEncodings, KeepTheirWireFormAndTellNoneFromEmpty)
{
    using Line = std::optional<MessageInfo>;
    ExpectWireForm<Line>(std::nullopt, {0});
    ExpectWireForm<Line>(MessageInfo{}, {1, 0, 0, 0, 0, 0, 0});
    ExpectWireForm<Line>(MessageInfo{"a", "b", "c", "", "e", true}, {1, 2, 'a', 2, 'b', 2, 'c', 1, 2, 'e', 1});
    ExpectWireForm<IntArray>(std::nullopt, {0});
    ExpectWireForm<IntArray>(std::vector<int>{}, {1});
    // An array begins with its count plus one, which leaves 0 for none, so two elements give 3.
    // Integers are zigzag coded: 17 becomes 34 and -1 becomes 1.
    ExpectWireForm<IntArray>(std::vector{17, -1}, {3, 34, 1});
    ExpectWireForm<FloatArray>(std::vector{1.0F}, {2, 0x3F, 0x80, 0, 0});
    ExpectWireForm(KickReason{-9}, {17});
    ExpectWireForm(PlayerRole::Client, {4});
}

} // namespace
} // namespace velmo
