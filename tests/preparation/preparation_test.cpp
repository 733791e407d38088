/*
 * Drives simulated applications through the choices made between login and room: the avatar, the
 * background, added pictures and an expression. The applications of one test share a storage, so a
 * second launch acts as a restart that finds what the first one stored. Simulated time moves on
 * when a test runs or steps the simulation, so clicks are followed by a short run before the
 * result is read from the interface or the managers.
 */
#include "room/sync/velmo_background_manager.h"
#include "simulation/simulation.h"
#include "tracking/avatar/avatar_rig.h"
#include "ui/picker/velmo_thumbnail_selection_manager.h"

#include <gmock/gmock.h>

namespace velmo::test {
namespace {

// The presets have the indices 0 to 5, so the first picture of the user's own gets index 6.
constexpr int PresetCount = 6;

/// A picture that can be told from others by its width.
Path WritePicture(const Path& path, int width)
{
    std::filesystem::create_directories(path.parent_path());
    // Four bytes make a pixel and the picture is one pixel high, so its aspect ratio equals its
    // width.
    WriteFileAtomically(path, EncodePng({width, 1, Bytes(width * 4, 255)}));
    return path;
}

struct PreparationTest : testing::Test {
    Simulation simulation;
    std::shared_ptr<UserStorage> storage = std::make_shared<UserStorage>();

    // Launches a new application on each call and leaves earlier ones open. Calling it twice in a
    // test is how a restart is played.
    SimulatedApp& LogIn(const std::string& account)
    {
        SimulatedApp& app = simulation.Launch({.storage = storage});
        app.LogIn(account + "@example.com");
        simulation.Run(0.3);
        return app;
    }

    void Click(SimulatedApp& app, std::string_view name)
    {
        // The half second gives what the click starts time to run. Tests that have to act sooner
        // call the application's own Click.
        app.Click(name);
        simulation.Run(0.5);
    }

    // The button decides the avatar. It takes a counselor to get to the backgrounds, as a client
    // goes on to the room directly.
    SimulatedApp& ReachBackgrounds()
    {
        SimulatedApp& app = LogIn("counselor");
        Click(app, "DecideButton");
        return app;
    }
};

TEST_F(PreparationTest, ACounselorsDecidedChoicesComeBackAfterARestart)
{
    SimulatedApp& app = LogIn("counselor");
    // A page holds five thumbnails, 0 to 4, so number 5 is on the second.
    Click(app, "NextPageButton");
    Click(app, "Thumbnail5");
    EXPECT_EQ(app.Get<AvatarManager>().currentAvatarIndex, 5);
    Click(app, "DecideButton");
    Click(app, "Thumbnail2");
    Click(app, "DecideButton");
    EXPECT_TRUE(app.Shows("EnterRoomPanel"));

    // Going back and picking without deciding stores nothing.
    Click(app, "BackgroundSelectionIndicator");
    Click(app, "Thumbnail4");
    // The way on to the room opens by deciding, not by picking, so this click has to fail.
    EXPECT_THROW(app.Click("EnterRoomIndicator"), std::runtime_error);
    EXPECT_THAT(app.errors, testing::IsEmpty());

    SimulatedApp& restarted = LogIn("counselor");
    EXPECT_EQ(restarted.Get<AvatarManager>().currentAvatarIndex, 5);
    EXPECT_EQ(restarted.Get<VelmoBackgroundManager>().Index(), 2);
    EXPECT_TRUE(restarted.Shows("Thumbnail5/Outline"));
    // The position runs from 0 at the first page to 1 at the last. Six avatars make two pages, so
    // 1 is the second.
    EXPECT_EQ(restarted.Get<ScrollView>("Picker").position, 1);
}

TEST_F(PreparationTest, TheStoredBackgroundsPageOpensAfterAMouseClickOrADoubleClick)
{
    storage->preferences.SetInt("BackgroundIndex", 5);
    for (const bool doubleClick : {false, true}) {
        SimulatedApp& app = LogIn("counselor");
        // This touch ends without having begun. The picker must not take it for a flick, which
        // would move it off the page of the stored choice.
        app.world.input.AddTouch({Touch::Phase::Ended, {}});
        app.Click("DecideButton");
        simulation.Step();
        // The second click falls on the background's own button and decides it, so the test has to
        // go back through the indicator before it looks at the page.
        if (doubleClick) {
            Click(app, "DecideButton");
            app.Click("BackgroundSelectionIndicator");
        }
        simulation.Run(0.5);
        EXPECT_EQ(app.Get<ScrollView>("BackgroundPanel/Picker").position, 1) << doubleClick;
        EXPECT_NO_THROW(app.Click("BackgroundPanel/Thumbnail5")) << doubleClick;
        EXPECT_THROW(app.Click("BackgroundPanel/NextPageButton"), std::runtime_error) << doubleClick;
    }
}

TEST_F(PreparationTest, AClientSkipsTheBackgroundAndStaleChoicesBecomeTheFirst)
{
    // 6 is one past the last index and -1 one before the first, the nearest values that are out of
    // range.
    storage->preferences.SetInt("AvatarIndex", PresetCount);
    storage->preferences.SetInt("BackgroundIndex", -1);
    SimulatedApp& app = LogIn("client1");
    EXPECT_EQ(app.Get<AvatarManager>().currentAvatarIndex, 0);
    EXPECT_TRUE(app.Shows("LoginIndicator"));
    EXPECT_FALSE(app.Shows("BackgroundSelectionIndicator"));
    Click(app, "DecideButton");
    EXPECT_EQ(app.Text("RoomId"), simulation.web->RoomOf("client1@example.com"));
    Click(app, "LoginIndicator");
    EXPECT_FALSE(app.Shows("LoginIndicator"));
}

TEST_F(PreparationTest, ThePhoneShowsItsHintUntilItIsConfirmed)
{
    EXPECT_EQ(simulation.Launch({.storage = storage}).Dialog(), "");
    EXPECT_THAT(simulation.Launch({.scene = "mobile", .storage = storage}).Dialog(),
                testing::HasSubstr("ロングタップ"));
    // The launch before showed the hint too, but showing it stores nothing. The click here is what
    // keeps the next launch quiet.
    simulation.Launch({.scene = "mobile", .storage = storage}).Click("OkButton");
    EXPECT_EQ(simulation.Launch({.scene = "mobile", .storage = storage}).Dialog(), "");
}

TEST_F(PreparationTest, TheFileToSendIsAlwaysThePictureThatIsShown)
{
    const Path folder = storage->dataFolder / "background";
    WritePicture(folder / "c.png", 3);
    WritePicture(folder / "B.PNG", 2);
    WritePicture(folder / "d.png", 4);
    WriteFileAtomically(folder / "a.jpg", AsBytes("\xFF\xD8 not a picture"));
    auto& backgrounds = ReachBackgrounds().Get<VelmoBackgroundManager>();
    // The unreadable a.jpg gets no index, which leaves B.PNG at 6, c.png at 7 and d.png at 8. Were
    // it counted, c.png would move to 8.
    ASSERT_EQ(backgrounds.GetAllBackgroundImages().size(), PresetCount + 3);

    backgrounds.UpdateBackground(PresetCount + 1);
    // Index 9 is one past the last, so the call changes nothing and c.png stays chosen.
    backgrounds.UpdateBackground(PresetCount + 3);
    EXPECT_EQ(backgrounds.BackgroundImage().aspectRatio, 3);
    EXPECT_EQ(backgrounds.GetCurrentLocalFilePath(), folder / "c.png");

    // A new listing without B.PNG would have d.png at index 7. The answer must be no file rather
    // than one that differs from the picture on the screen.
    std::filesystem::remove(folder / "B.PNG");
    EXPECT_EQ(backgrounds.GetCurrentLocalFilePath(), std::nullopt);
}

TEST_F(PreparationTest, AnAddedPictureIsCopiedUnderAFreeNameAndABadOneLeavesNothing)
{
    const TemporaryFolder pictures;
    SimulatedApp& app = ReachBackgrounds();
    const auto add = [&](const Path& file) {
        app.chosenFile = file;
        Click(app, "AddFileButton");
        return app.Get<VelmoBackgroundManager>().BackgroundImage().sprite;
    };
    add(WritePicture(pictures / "photo.png", 2));
    // The source is overwritten with a wider picture of the same name, so the width shows that the
    // second copy did not replace or reuse the first.
    const Sprite second = add(WritePicture(pictures / "photo.png", 3));
    EXPECT_EQ(second.File().filename(), "photo(1).png");
    EXPECT_EQ(second.Width(), 3);
    // The list goes by name, and "photo(1).png" comes before "photo.png" because a bracket sorts
    // before a dot. The newer picture therefore has index 6.
    EXPECT_TRUE(app.Shows("Thumbnail6/Outline"));

    const Bytes whole = ReadFile(pictures / "photo.png");
    // A PNG ends with a closing chunk of 12 bytes. Cutting 24 also takes the end of the chunk
    // before it, so the header can be read but the pixels are incomplete.
    WriteFileAtomically(pictures / "cut.png", ByteView(whole).first(whole.size() - 24));
    for (const Path& bad : {Path(), pictures / "missing.png", pictures / "cut.png"}) {
        // After a failure the earlier choice stays. An empty path acts as a cancelled dialog,
        // which brings neither a message nor a logged error.
        EXPECT_EQ(add(bad), second);
        EXPECT_EQ(app.Dialog().starts_with("この画像は追加できませんでした"), !bad.empty());
        if (app.Shows("OkButton"))
            Click(app, "OkButton");
    }
    EXPECT_EQ(app.errors.size(), 2);
    // Just photo.png and photo(1).png are in the folder, so a failed attempt leaves no partial
    // copy.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(storage->dataFolder / "background"), {}), 2);
}

TEST_F(PreparationTest, APictureThatCannotBeSavedIsSaidToBeSo)
{
    const TemporaryFolder pictures;
    // The folder cannot be made, as on a full or read-only disk.
    WriteFileAtomically(storage->dataFolder / "background", AsBytes(std::string_view("in the way")));
    SimulatedApp& app = ReachBackgrounds();
    app.chosenFile = WritePicture(pictures / "photo.png", 2);
    Click(app, "AddFileButton");
    // The picture itself can be read, so the message has to differ from the one for a bad picture.
    EXPECT_EQ(app.Dialog(), "この画像を保存できませんでした。\n端末の空き容量が足りないか、\n保存先に書き込めません。");
    EXPECT_EQ(app.Get<VelmoBackgroundManager>().Index(), 0);
    EXPECT_EQ(app.errors.size(), 1);
}

TEST_F(PreparationTest, ThePickersPageFollowsFlicksAndSnapsAndStaysInRange)
{
    struct Case {
        int thumbnails;
        int selected;
        float draggedTo;
        // How far the finger is from its start at x = 200 when it lifts. Negative is to the left,
        // towards later pages.
        float travel;
        double seconds;
        int page;
        float position;
    };
    // Twelve thumbnails make three pages, at 0, 0.5 and 1. A travel of -60 in 0.3 seconds turns
    // page 1 to page 2, but the same travel in 0.7 seconds, or -40 in 0.1, is no flick and snaps
    // from 0.55 back to 0.5. Halfway positions go to the even page: 0.25 is 0.5 pages and gives 0,
    // 0.75 is 1.5 pages and gives 2. One page or none leaves nowhere to go.
    const Case cases[]{
        {12, 7, 0.55F, -60, 0.3, 2, 1}, {12, 7, 0.55F, -60, 0.7, 1, 0.5F}, {12, 7, 0.55F, -40, 0.1, 1, 0.5F},
        {12, 0, 0, 60, 0.1, 0, 0},      {12, 0, 0.25F, 0, 1, 0, 0},        {12, 0, 0.75F, 0, 1, 2, 1},
        {12, 99, 1.9F, 0, 1, 2, 1},     {5, 2, 0.9F, -60, 0.1, 0, 0},      {0, 0, 0, -60, 0.1, 0, 0},
    };
    SimulatedApp& app = LogIn("client1");
    auto& picker = app.Get<VelmoThumbnailSelectionManager>("Picker");
    for (const Case& c : cases) {
        picker.StartRoutine(picker.GenerateThumbnails(std::vector(c.thumbnails, Sprite::FromIcon("plus")), c.selected));
        simulation.Run(0.3);
        app.world.input.AddTouch({Touch::Phase::Began, {200, 0}});
        app.world.input.AddTouch({Touch::Phase::Moved, {201, 0}});
        // Set after the touch has moved, as if the finger had dragged the content there.
        picker.scrollRect->position = c.draggedTo;
        simulation.Run(c.seconds);
        app.world.input.AddTouch({Touch::Phase::Ended, {200 + c.travel, 0}});
        simulation.Run(0.4);
        EXPECT_EQ(picker.CurrentPage(), c.page) << "case " << &c - cases;
        EXPECT_EQ(picker.scrollRect->position, c.position) << "case " << &c - cases;
        // One dot for each page, rounded up: 12 thumbnails give 3, 5 give 1 and none give 0.
        EXPECT_EQ(picker.dotParent->ChildCount(), (c.thumbnails + 4) / 5);
    }
}

TEST_F(PreparationTest, AnExpressionZoomsInForTwoSecondsFromTheLastChoice)
{
    SimulatedApp& app = LogIn("client1");
    // Both are references, so the later checks read the current values and not those from the
    // start.
    const BlendShapePreset& expression = app.Get<AvatarManager>().currentAvatarData.currentBlendShape;
    const float& size = app.Get<Camera>(MyAvatarCameraTag).lens.orthographicSize;
    app.world.input.Press(Key::Digit3);
    // The digit without Shift must not choose an expression.
    simulation.Step();
    EXPECT_EQ(expression, BlendShapePreset::Neutral);

    app.world.input.Press(Key::Shift);
    app.world.input.Press(Key::Digit3);
    simulation.Run(1);
    EXPECT_EQ(expression, BlendShapePreset::Fun);
    app.Click("SorrowButton");
    // By now 2.9 seconds have passed since the first choice but 1.9 since the second, so the zoom
    // holds only if the second choice started the time again. Another 0.4 seconds take it past
    // two.
    simulation.Run(1.9);
    EXPECT_EQ(expression, BlendShapePreset::Sorrow);
    EXPECT_EQ(size, 0.3F);
    simulation.Run(0.4);
    EXPECT_EQ(expression, BlendShapePreset::Neutral);
    EXPECT_EQ(size, 0.4F);
}

} // namespace
} // namespace velmo::test
