#include "simulation/room_visit.h"
#include "tracking/avatar/avatar_manager.h"
#include "window/window_fixture.h"

#include <QQuickItem>

namespace velmo::test {
namespace {

struct Keyboard : AppWindowTest, testing::WithParamInterface<const char*> {
    Keyboard() { Open(app, {800, 450}); }

    /// The focus comes to the control by itself, and a button shows that it has it.
    void ExpectFocusOn(const std::string& name)
    {
        driver->WaitUntil("the focus on " + name, [&] {
            const QQuickItem* item = driver->ItemOf(name);
            return item && item->hasActiveFocus() && item->property("ringed") != false;
        });
    }

    void Use(const std::string& button)
    {
        driver->TabTo(button);
        driver->Press(Qt::Key_Space);
    }

    void Enter(const std::string& text)
    {
        driver->Type(text);
        driver->Press(Qt::Key_Return);
    }

    SimulatedApp& counselor = EnterRoom(simulation, "counselor");
    SimulatedApp& app = simulation.Launch({.scene = GetParam()});
};

TEST_P(Keyboard, AloneMakesAWholeVisit)
{
    if (GetParam() == std::string_view("mobile"))
        Use("OkButton");
    ExpectFocusOn("EmailField");
    Enter("client1@example.com");
    ExpectFocusOn("PasswordField");
    Enter("demo");

    ExpectFocusOn("DecideButton");
    driver->WaitFor("AvatarPanel/Dot");
    Use("NextPageButton");
    ExpectFocusOn("DecideButton");
    Use("Thumbnail5");
    EXPECT_EQ(app.Get<AvatarManager>().currentAvatarIndex, 5);
    Use("OpenSettingButton");
    driver->TabTo("MicrophoneRestartButton");
    driver->Press(Qt::Key_Escape);
    ExpectFocusOn("OpenSettingButton");
    Use("DecideButton");

    ExpectFocusOn("NickNameField");
    Enter("はな");
    ExpectFocusOn("ChatButton");
    driver->Press(Qt::Key_Return);
    driver->TabTo("ChatField");
    Enter("こんにちは");
    counselor.Click("ChatButton");
    driver->WaitUntil("the line", [this] { return counselor.Object("Bubbles").ChildCount() == 1; });
    EXPECT_EQ(counselor.Text("Sender") + ": " + counselor.Text("Message"), "はな: こんにちは");
    driver->Press(Qt::Key_Escape);
    ExpectFocusOn("ChatButton");

    Use("LeaveButton");
    ExpectFocusOn("NoButton");
    driver->Press(Qt::Key_Escape);
    ExpectFocusOn("LeaveButton");
    driver->Press(Qt::Key_Return);
    Use("YesButton");
    ExpectFocusOn("EmailField");
}

INSTANTIATE_TEST_SUITE_P(Scenes, Keyboard, testing::Values("desktop", "mobile"),
                         [](const auto& scene) { return scene.param; });

} // namespace
} // namespace velmo::test
