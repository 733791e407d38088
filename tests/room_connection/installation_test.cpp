/*
 * Checks how an attempt to enter ends when a server refuses the access key, first at the
 * matchmaker for both roles, then at the relay for the hosting counselor. Either refusal must lead
 * to the same dialog and a single notice, with no network role left active.
 */
#include "room_connection/room_fixture.h"

// Faults of the installation, which only its operator can mend.

namespace velmo::test {
namespace {

using Installation = RoomFixture;

const std::string AccessRefusedDialog = "入室に失敗:\nこの端末の接続設定が\nサーバーに受け付けられませんでした。\n"
                                        "運営担当者へご連絡ください。";

TEST_F(Installation, AWrongAccessKeyEndsTheAttemptWithAnErrorToTakeToTheOperator)
{
    const std::string& dialog = AccessRefusedDialog;
    EnterRoom(sim, "counselor");
    // A valid counselor already hosts, so the key is the only thing that keeps these two
    // applications out.
    for (const std::string account : {"client1", "counselor"}) {
        SCOPED_TRACE(account);
        SimulatedApp& app = AtEntryPanel(account, {.accessKey = "a-key-of-another-installation"});
        PressEnter(app, "Ren");
        sim.Run(3);
        EXPECT_EQ(app.Dialog(), dialog);
        EXPECT_EQ(app.Text("EnterRoomButton"), "入室");
        EXPECT_THAT(Notices(app, "waiting.php", "reason"), ElementsAre("System:AccessRefused"));
        // The exact count matters: one line per press means that the refusal was not retried. The
        // second press below brings it to 2.
        EXPECT_EQ(std::ranges::count(app.log, "The matchmaker cannot be reached: refused: wrong access key"), 1);
        EXPECT_FALSE(Network(app).IsServerActive() || Network(app).IsClientActive());
        // Nothing is tried again behind the dialog.
        app.Click("OkButton");
        sim.Run(10);
        EXPECT_EQ(app.Dialog(), "");
        EXPECT_EQ(Notices(app, "waiting.php", "reason").size(), 1U);
        // Another press asks the matchmaker again, and hears the same.
        app.Click("EnterRoomButton");
        sim.Run(3);
        EXPECT_EQ(app.Dialog(), dialog);
        EXPECT_EQ(std::ranges::count(app.log, "The matchmaker cannot be reached: refused: wrong access key"), 2);
        app.Click("OkButton");
    }
}

TEST_F(Installation, ARelayThatRefusesTheKeyStopsTheCounselorWithTheSameError)
{
    // Only the relay gets another key. The matchmaker still accepts the counselor's, so the
    // attempt gets past it and fails at the relay, and no match may remain for a room that never
    // opened.
    sim.servers.StartRelay("the-key-of-another-relay");
    SimulatedApp& counselor = AtEntryPanel("counselor");
    PressEnter(counselor, "Aoi");
    sim.Run(5);
    EXPECT_EQ(counselor.Dialog(), AccessRefusedDialog);
    EXPECT_FALSE(Network(counselor).IsServerActive());
    EXPECT_FALSE(Room(counselor).IsInRoom());
    EXPECT_THAT(Matches(), IsEmpty());
    EXPECT_THAT(Notices(counselor, "waiting.php", "reason"), ElementsAre("System:AccessRefused"));
}

} // namespace
} // namespace velmo::test
