/*
 * Checks three ways of cleaning text: compatibility normalization, the removal of invisible
 * characters, and the replacement of characters that resemble given ones.
 */
#include "platform/system/unicode.h"

#include <gmock/gmock.h>

namespace velmo {
namespace {

TEST(Unicode, CompatibilityFormsInvisiblesAndLookalikes)
{
    // The text, its compatibility form, and the text without invisibles.
    const struct {
        std::string text;
        std::string normalized;
        std::string visible;
    } cases[] = {
        {"先生\u200b", "先生\u200b", "先生"},
        {"\u202e生先", "\u202e生先", "生先"},
        {"ﾊﾅ", "ハナ", "ﾊﾅ"},
        {"Ａｏｉ　１", "Aoi 1", "Ａｏｉ　１"},
        {"a\u00adb\u2060c\ufeffd\u180ee", "a\u00adb\u2060c\ufeffd\u180ee", "abcde"},
        {"x\u3164\u115f\ufe0f\u2800y", "x\u1160\u115f\ufe0f\u2800y", "xy"},
        {"t\ta\nb\u2028c\x7f", "t\ta\nb\u2028c\x7f", "tabc"},
        {"e\u0301", "\u00e9", "e\u0301"},
        {"\xff\xfe", "\ufffd\ufffd", "\ufffd\ufffd"},
    };
    // Both functions see the original text, so normalizing leaves invisibles in, and removing them
    // leaves wide letters wide. Each invalid byte becomes a replacement character in both.
    for (const auto& [text, normalized, visible] : cases) {
        EXPECT_EQ(NormalizedCompatibly(text), normalized) << text;
        EXPECT_EQ(WithoutInvisibles(text), visible) << text;
    }

    EXPECT_EQ(ReplaceLookalikes("先生:本日：中止﹕です︓。はな", ":", " "), "先生 本日 中止 です 。はな");
    // The character decomposes to "::=", yet gives way to a single underscore.
    EXPECT_EQ(ReplaceLookalikes("a⩴b;c", ":;", "_"), "a_b_c") << "a character that becomes several";
    EXPECT_EQ(ReplaceLookalikes("はな", ":", " "), "はな");
}

} // namespace
} // namespace velmo
