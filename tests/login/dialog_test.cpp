#include "simulation/simulation.h"

#include <gtest/gtest.h>

namespace velmo::test {
namespace {

struct DialogTest : testing::Test {
    Simulation simulation;
    SimulatedApp& app = simulation.Launch();
};

TEST_F(DialogTest, AShowCancelsAnEarlierHide)
{
    app.Game().ShowDialog("waiting");
    simulation.Step();
    app.Game().HideDialog();
    app.Game().ShowDialog("failed");
    // Frames this short tell the two delays apart.
    for (int frame = 0; frame < 10; ++frame)
        app.world.Step(0.001F);
    EXPECT_EQ(app.Dialog(), "failed");

    app.Game().ShowDialog("waiting again");
    app.Game().HideDialog();
    simulation.Step();
    EXPECT_EQ(app.Dialog(), "");
}

TEST_F(DialogTest, BlocksWhatIsBehindAndRunsOnlyThePressedButtonsAction)
{
    std::string ran;
    app.Game().ShowDialog("replaced", false, [&] { ran += "replaced"; });
    app.Game().ShowDialog(
        "question", true, [&] { ran += "yes"; },
        [&] {
            ran += "no";
            app.Game().ShowDialog("follow-up", false, {}, {}, "キャンセル");
        });
    simulation.Step();
    EXPECT_THROW(app.Click("LoginButton"), std::runtime_error);
    EXPECT_FALSE(app.Shows("OkButton"));

    app.Click("NoButton");
    simulation.Step();
    EXPECT_EQ(app.Dialog(), "follow-up");
    EXPECT_EQ(app.Text("OkButton"), "キャンセル");
    app.Click("OkButton");
    EXPECT_EQ(ran, "no");
    EXPECT_NO_THROW(app.Click("LoginButton"));
}

} // namespace
} // namespace velmo::test
