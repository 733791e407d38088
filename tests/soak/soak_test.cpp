/*
 * Runs the soak scenario with three fixed seeds, and checks with a fourth that a seed gives the
 * same story twice.
 */
#include "soak/scenario/soak.h"

#include <gtest/gtest.h>

namespace velmo::test {
namespace {

struct Soak : testing::TestWithParam<int> { };

TEST_P(Soak, EveryPromiseHoldsThroughTheFaults)
{
    const SoakResult result = RunSoak(GetParam());
    EXPECT_EQ(result.failure, "");
    // Guards against a run that passes only because hardly anyone was in the room.
    EXPECT_GT(result.linesHeard, 100) << "too little happened for the checks to mean anything";
}

INSTANTIATE_TEST_SUITE_P(Seeds, Soak, testing::Values(1, 2, 3), testing::PrintToStringParamName());

TEST(SoakSeed, RepeatsExactly)
{
    constexpr double seconds = 20;
    const std::vector<std::string> story = RunSoak(4, seconds).story;
    EXPECT_EQ(RunSoak(4, seconds).story, story);
}

} // namespace
} // namespace velmo::test
