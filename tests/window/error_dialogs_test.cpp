/*
 * Brings the application into two failures, a refused access key and a picture that cannot be
 * stored, and inspects the dialog that follows. Each test prepares its fault before the launch,
 * goes through the screens up to the step that fails, and hands over to Inspect. That checks the
 * layout and the presence of a dialog, and saves a picture on request.
 */
#include "simulation/room_visit.h"
#include "window/layout_faults.h"
#include "window/window_fixture.h"

#include <gmock/gmock.h>

// The dialogs of faults that the user cannot mend, at the smallest shapes. To look at them, name a folder for the
// pictures in VELMO_SCREENSHOTS.

namespace velmo::test {
namespace {

struct ErrorDialogs : AppWindowTest, testing::WithParamInterface<Shape> {
    void Inspect(SimulatedApp& app, const std::string& screen)
    {
        // Gives the failure time to be reported, and then the window two frames to draw it.
        simulation.Run(3);
        driver->WaitFrames(2);
        const QImage picture = driver->Screenshot();
        EXPECT_THAT(LayoutFaults(*window), testing::IsEmpty()) << screen;
        EXPECT_NE(app.Dialog(), "") << screen;
        // An unset variable gives an empty path, and no picture is saved. The shape is part of the
        // file name, so the three runs do not overwrite each other.
        if (const Path folder = qEnvironmentVariable("VELMO_SCREENSHOTS").toStdString(); !folder.empty()) {
            picture.save((folder / Format("{}-{}.png", testing::PrintToString(GetParam()), screen)).c_str());
        }
    }
};

TEST_P(ErrorDialogs, AWrongAccessKey)
{
    SimulatedApp& app = simulation.Launch({.scene = GetParam().scene, .accessKey = "a-key-of-another-installation"});
    Open(app, {GetParam().width, GetParam().height});
    if (app.Shows("Dialog"))
        app.Click("OkButton");
    // The login still succeeds with the wrong key. The refusal comes when the room is entered.
    ReachEntryPanel(app, "client1");
    PressEnter(app, "はな");
    Inspect(app, "access-refused");
}

TEST_P(ErrorDialogs, APictureThatCannotBeSaved)
{
    const TemporaryFolder pictures;
    const auto storage = std::make_shared<UserStorage>();
    // A plain file takes this name in the data folder before the launch, which keeps the picture
    // from being stored.
    WriteFileAtomically(storage->dataFolder / "background", AsBytes(std::string_view("in the way")));
    SimulatedApp& app = simulation.Launch({.scene = GetParam().scene, .storage = storage});
    Open(app, {GetParam().width, GetParam().height});
    if (app.Shows("Dialog"))
        app.Click("OkButton");
    app.LogIn("counselor@example.com");
    simulation.Run(0.5);
    app.Click("DecideButton");
    simulation.Run(0.5);
    // Must be set before the click, as it answers the question for a file.
    app.chosenFile = ResourceFolder() / "backgrounds/6-evening-lake.jpg";
    app.Click("AddFileButton");
    Inspect(app, "picture-not-saved");
}

// Both tests run once for each shape, with the phone upright and on its side.
INSTANTIATE_TEST_SUITE_P(Smallest, ErrorDialogs,
                         testing::Values(Shape{"desktop", 800, 450}, Shape{"mobile", 390, 844},
                                         Shape{"mobile", 844, 390}),
                         testing::PrintToStringParamName());

} // namespace
} // namespace velmo::test
