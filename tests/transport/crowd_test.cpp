#include "platform/transport/link/crowd.h"

#include <gmock/gmock.h>

namespace velmo::test {
namespace {

using namespace transport;
using namespace std::chrono_literals;
using testing::ElementsAreArray;

const Time Now{100s};

struct Member {
    std::string name;
    IpAddress ip;
    int progress = 0;
    Time since = Now - 1s;

    bool IsOpen() const { return true; }
    const IpAddress& Ip() const { return ip; }
    int Progress() const { return progress; }
    Time Since() const { return since; }
};

IpAddress Ip(const std::string& text)
{
    return ParseIpAddress(text).value();
}

struct Case {
    const char* what;
    std::vector<Member> crowd;
    std::string newcomer;
    std::vector<std::string> left;
};

TEST(WaitingCrowd, MakesAPlaceAtTheCostOfWhoeverHasComeLeastFarFromTheAddressWithTheMost)
{
    const WaitingLimits limits{.total = 3, .perAddress = 2};
    const std::vector<Case> cases{
        {"an address beyond its share loses its own, the least far first",
         {{"a1", Ip("10.0.0.1"), 1}, {"a2", Ip("10.0.0.1"), 0, Now}, {"b", Ip("10.0.0.2")}},
         "10.0.0.1",
         {"a1", "b"}},
        {"a /64 is one address",
         {{"x", Ip("2001:db8:0:1::a")}, {"y", Ip("2001:db8:0:1:ffff::b"), 1}},
         "2001:db8:0:1::c",
         {"y"}},
        {"but the /64 next to it is another, and IPv4 addresses count one by one",
         {{"x", Ip("2001:db8:0:1::a")}, {"y", Ip("10.0.0.1")}},
         "2001:db8:0:2::a",
         {"x", "y"}},
        {"a start that has gone nowhere goes before one mid-handshake, from the address with the most, oldest first",
         {{"old", Ip("10.0.0.1"), 2, Now - 5s},
          {"b1", Ip("10.0.0.2"), 0, Now - 2s},
          {"c1", Ip("10.0.0.3"), 0, Now - 3s},
          {"b2", Ip("10.0.0.2"), 0, Now - 1s}},
         "10.0.0.4",
         {"old", "c1", "b2"}},
        {"one that has just come is spared while the crowd may grow",
         {{"a", Ip("10.0.0.1"), 1}, {"b", Ip("10.0.0.2"), 0, Now - 100ms}, {"c", Ip("10.0.0.3"), 0, Now}},
         "10.0.0.4",
         {"a", "b", "c"}},
    };
    for (const Case& example : cases) {
        SCOPED_TRACE(example.what);
        Crowd<Member> crowd;
        for (const Member& member : example.crowd)
            crowd.push_back(std::make_unique<Member>(member));
        MakePlace(crowd, Ip(example.newcomer), limits, Now);
        std::vector<std::string> left;
        for (const auto& member : crowd)
            left.push_back(member->name);
        EXPECT_THAT(left, ElementsAreArray(example.left));
    }
}

TEST(WaitingCrowd, GrowsNoFurtherThanFourTimesItsTotalAndThenDropsTheWeakestWhateverItsAge)
{
    Crowd<Member> crowd;
    for (int i = 0; i < 12; ++i)
        crowd.push_back(std::make_unique<Member>(Member{std::to_string(i), Ip("10.0.1." + std::to_string(i)), 1, Now}));
    crowd[5]->progress = 0;
    MakePlace(crowd, Ip("10.0.0.1"), {.total = 3, .perAddress = 2}, Now);
    EXPECT_EQ(crowd.size(), 11);
    EXPECT_TRUE(std::ranges::none_of(crowd, [](const auto& member) { return member->name == "5"; }));
}

TEST(WaitingCrowd, CountsAnIpv6SlashSixtyFourAsOneAddress)
{
    Crowd<Member> crowd;
    for (const char* ip : {"2001:db8::1", "2001:db8::ffff:1", "2001:db8:0:0:1::", "2001:db8:0:1::1", "192.0.2.1"})
        crowd.push_back(std::make_unique<Member>(Member{ip, Ip(ip)}));
    EXPECT_EQ(CountFrom(crowd, Ip("2001:db8::2")), 3);
    EXPECT_EQ(CountFrom(crowd, Ip("192.0.2.2")), 0);
}

} // namespace
} // namespace velmo::test
