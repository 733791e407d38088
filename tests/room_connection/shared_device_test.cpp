#include "room_connection/room_fixture.h"

// One device, used by one client after another.

namespace velmo::test {
namespace {

class SharedDevice : public RoomFixture {
protected:
    /// On a slow link, the first client presses the enter button and goes back to the login at once, and the next
    /// one logs in. Neither is taken into the room before the second asks to go in.
    void LetTheNextUserIn(bool counselorWaits)
    {
        if (counselorWaits)
            EnterRoom(sim, "counselor");
        SimulatedApp& device = AtEntryPanel("client1");
        device.network->SetLag(400ms);
        PressEnter(device, "prevnick", "prev-comment");
        sim.Step(3);
        device.Click("LoginIndicator");
        ReachEntryPanel(device, "client2");
        sim.Run(15);

        EXPECT_TRUE(device.Shows("EnterRoomPanel"));
        EXPECT_EQ(device.Dialog(), "");
        EXPECT_EQ(device.Text("NickNameField"), "");
        EXPECT_EQ(device.Text("CommentField"), "");
        EXPECT_EQ(device.Text("EnterRoomButton"), "入室");
        EXPECT_FALSE(Room(device).IsInRoom());
        EXPECT_THAT(Notices(device, "enter.php", "nickname"), IsEmpty());
        EXPECT_THAT(Notices(device, "waiting.php", "reason"), IsEmpty());

        EXPECT_THAT(device.errors, IsEmpty());
        // The second user comes in under a name and a comment of their own once they ask to.
        PressEnter(device, "Mei");
        if (!counselorWaits) {
            ASSERT_TRUE(sim.RunUntil([&] { return device.Dialog() == WaitingDialog; }));
            EnterRoom(sim, "counselor");
        }
        ASSERT_TRUE(sim.RunUntil([&] { return HasEntered(device); }));
        EXPECT_THAT(Notices(device, "enter.php", "nickname"), ElementsAre("Mei"));
        EXPECT_THAT(Notices(device, "enter.php", "comment"), ElementsAre(""));
        EXPECT_THAT(NickNames(device), ElementsAre("Mei", "counselor"));
    }
};

TEST_F(SharedDevice, GoingBackToTheLoginEndsTheSearchOfTheLastUser)
{
    LetTheNextUserIn(true);
}

TEST_F(SharedDevice, GoingBackToTheLoginEndsTheWaitOfTheLastUser)
{
    LetTheNextUserIn(false);
}

TEST_F(SharedDevice, EachAccountFindsOnlyItsOwnNickName)
{
    const auto storage = std::make_shared<UserStorage>();
    // As an earlier version left it, for whoever came next.
    storage->preferences.SetString("NickName", "prevnick");
    for (const auto& [account, typed, found] : {std::tuple("client1", "Ren", ""), std::tuple("client2", "Mei", ""),
                                                std::tuple("client1", "", "Ren"), std::tuple("client2", "", "Mei")}) {
        SimulatedApp& device = AtEntryPanel(account, {.storage = storage});
        EXPECT_EQ(device.Text("NickNameField"), found) << account;
        if (*typed != '\0')
            PressEnter(device, typed);
        sim.Remove(device);
    }
    EXPECT_EQ(storage->preferences.GetString("NickName"), "");
}

TEST_F(SharedDevice, AHostThatWasStartingStopsWhenTheCounselorGoesBack)
{
    SimulatedApp& device = AtEntryPanel("counselor");
    device.network->SetLag(1s);
    PressEnter(device, "Aoi");
    sim.Step(3);
    device.Click("LoginIndicator");
    sim.Run(12);
    EXPECT_FALSE(Network(device).IsServerActive());
    EXPECT_FALSE(Network(device).IsClientActive());
    EXPECT_THAT(Matches(), IsEmpty());
    EXPECT_THAT(sim.web->Notices("enter.php"), IsEmpty());
    EXPECT_TRUE(device.Shows("LoginPanel"));
}

} // namespace
} // namespace velmo::test
