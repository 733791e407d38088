/*
 * Checks which texts are read as a time and which are refused. Show turns each result back into
 * text, with "none" for a refusal, so that a failure is easy to read.
 */
#include "simulation/stepped_clock.h"

#include <gtest/gtest.h>

namespace velmo {
namespace {

std::string Show(const std::optional<LocalTime>& time)
{
    return time ? FormatTime(*time, "yyyy-MM-dd HH:mm:ss") : "none";
}

TEST(Time, ReadsTheUsualFormsAsLocalTimeInJapan)
{
    // Times with an offset are converted to Japan's, nine hours ahead of UTC: 00:00 at -0530 is
    // 05:30 UTC and so 14:30.
    const std::pair<const char*, const char*> cases[]{
        {"2026-12-26 14:00:05", "2026-12-26 14:00:05"},
        {" 2026/1/6 9:30 ", "2026-01-06 09:30:00"},
        {"2026-12-26", "2026-12-26 00:00:00"},
        {"2026年12月26日 14時00分", "2026-12-26 14:00:00"},
        {"2026-12-26T14:00:00+09:00", "2026-12-26 14:00:00"},
        {"2026-12-26T20:00:00.123Z", "2026-12-27 05:00:00"},
        {"2026-12-26T00:00:00-0530", "2026-12-26 14:30:00"},
        {"2026-02-30 14:00", "none"},
        {"2026-12-26 24:00", "none"},
        {"2026-12-26 14", "none"},
        {"2026-12-26 14:00 sharp", "none"},
        {"tomorrow", "none"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Show(test::SteppedClock().Parse(text)), expected) << text;
}

TEST(Time, APatternMustMatchExactly)
{
    const char* pattern = "MM/dd/yyyy HH:mm:ss";
    EXPECT_EQ(Show(ParseTime("02/29/2028 07:08:09", pattern)), "2028-02-29 07:08:09");
    // In turn: a month of one digit, wrong separators, a 29 February outside a leap year, and a
    // digit too many.
    for (const char* text :
         {"2/29/2028 07:08:09", "02-29-2028 07:08:09", "02/29/2027 07:08:09", "02/29/2028 07:08:090"})
        EXPECT_EQ(Show(ParseTime(text, pattern)), "none") << text;
}

} // namespace
} // namespace velmo
