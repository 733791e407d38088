/*
 * Checks what the entry panel shows and accepts before anyone is in the room: the nickname it
 * insists on and keeps, the comment field that is closed to the counselor, and the debug control
 * that changes the room id.
 */
#include "platform/controls/input_field.h"
#include "room_connection/room_fixture.h"

namespace velmo::test {
namespace {

using EntryPanel = RoomFixture;

TEST_F(EntryPanel, AsksForANickNameAndRemembersIt)
{
    SimulatedApp& client = AtEntryPanel("client1");
    EXPECT_EQ(client.Text("RoomId"), client.Game().RoomId());
    EXPECT_FALSE(client.Shows("NickNameRequired"));
    client.Click("EnterRoomButton");
    sim.Run(2);
    EXPECT_TRUE(client.Shows("NickNameRequired"));
    EXPECT_EQ(client.Dialog(), "");

    PressEnter(client, "Ren");
    EXPECT_FALSE(client.Shows("NickNameRequired"));
    // A second application on the same storage starts with the name filled in, so it has to come
    // from what was saved.
    EXPECT_EQ(AtEntryPanel("client1", {.storage = client.storage}).Text("NickNameField"), "Ren");
}

TEST_F(EntryPanel, OnlyAClientCanComment)
{
    for (const bool isClient : {false, true}) {
        SimulatedApp& app = AtEntryPanel(isClient ? "client1" : "counselor");
        EXPECT_EQ(app.Get<InputField>("CommentField").IsUsable(), isClient);
        EXPECT_EQ(app.Shows("CommentCover"), !isClient);
    }
}

TEST_F(EntryPanel, TheDebugControlStepsThroughTheTestRoomsAndBack)
{
    SimulatedApp& app =
        AtEntryPanel("client1", {.toml = "[debug]\ndebugMode = true\nisDisplayDetailedDebugItems = true\n"});
    sim.Step(2);
    const std::string own = app.Game().RoomId();
    // Ten presses: the first gives 11111111, the ninth 99999999, and the tenth, with digit one
    // past '9', has to bring back the room's own id.
    for (char digit = '1'; digit <= '9' + 1; ++digit) {
        app.world.debugGui.Press({10, 50, 250, 30});
        sim.Step();
        const std::string expected = digit <= '9' ? std::string(8, digit) : own;
        EXPECT_EQ(app.Game().RoomId(), expected);
        EXPECT_EQ(app.Text("RoomId"), expected);
    }
}

} // namespace
} // namespace velmo::test
