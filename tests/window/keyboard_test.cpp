#include "room/connection/velmo_room_manager.h"
#include "simulation/room_visit.h"
#include "tracking/avatar/avatar_manager.h"
#include "window/window_fixture.h"

#include <QInputMethodEvent>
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

    /// The host takes no line from a user before its name in the room has come back, which a person opening the chat
    /// never outruns but a test on a busy machine can.
    void WaitForTheNameInTheRoom()
    {
        driver->WaitUntil("the name in the room", [this] {
            app.Enter();
            return !VelmoRoomManager::LocalPlayerNickName().empty();
        });
    }

    /// What an input method sends to the field in focus: the attribute list alone reports a cursor.
    void SendInputMethod(const QString& preedit, const QString& commit = {})
    {
        QInputMethodEvent event(preedit, {{QInputMethodEvent::Cursor, static_cast<int>(preedit.size()), 1}});
        event.setCommitString(commit);
        QCoreApplication::sendEvent(window->focusObject(), &event);
    }

    /// One conversion as a real input method makes it. The Enter that confirms it reaches the field, as without an
    /// input method to take it, and must send nothing; the empty preedit after the commit is what one leaves behind.
    void Convert(const QString& reading, const QString& result)
    {
        SendInputMethod(reading);
        driver->Press(Qt::Key_Return);
        driver->WaitFrames(3);
        SendInputMethod({}, result);
        SendInputMethod({});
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
    WaitForTheNameInTheRoom();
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

TEST_P(Keyboard, EnterSubmitsWhateverAnInputMethodLeftBehindButNotWhenItConfirms)
{
    if (GetParam() == std::string_view("mobile"))
        Use("OkButton");
    ExpectFocusOn("EmailField");
    Enter("client1@example.com");
    ExpectFocusOn("PasswordField");
    SendInputMethod({}); // on entering a password field, even with nothing typed
    Enter("demo");
    ExpectFocusOn("DecideButton");
    Use("DecideButton");

    ExpectFocusOn("NickNameField");
    driver->Type("は");
    Convert("な", "菜");
    EXPECT_TRUE(app.Shows("EnterRoomPanel")) << "the confirming Enter enters no room";
    EXPECT_EQ(app.Text("NickNameField"), "は菜");
    driver->Press(Qt::Key_Return);
    ExpectFocusOn("ChatButton");
    WaitForTheNameInTheRoom();
    driver->Press(Qt::Key_Return);
    driver->TabTo("ChatField");
    driver->Type("今日も");
    Convert("はれ", "晴れ");
    counselor.Click("ChatButton");
    driver->WaitFrames(10);
    EXPECT_EQ(counselor.Object("Bubbles").ChildCount(), 0) << "the confirming Enter sends nothing";
    driver->Press(Qt::Key_Return);
    driver->WaitUntil("the line", [this] { return counselor.Object("Bubbles").ChildCount() == 1; });
    EXPECT_EQ(counselor.Text("Sender") + ": " + counselor.Text("Message"), "は菜: 今日も晴れ");
    EXPECT_EQ(app.Text("ChatField"), "");
}

INSTANTIATE_TEST_SUITE_P(Scenes, Keyboard, testing::Values("desktop", "mobile"),
                         [](const auto& scene) { return scene.param; });

} // namespace
} // namespace velmo::test
