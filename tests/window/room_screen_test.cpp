/*
 * Drives the counselor's window with keys and mouse and checks where the focus goes, what is sent
 * and where the list of bubbles stands. The second app gets no window and speaks through its chat
 * manager. The driver steps the simulation while it waits, so anything that takes time to arrive
 * is awaited with WaitUntil before it is checked.
 */
#include "platform/controls/dropdown.h"
#include "room/chat/velmo_chat_manager.h"
#include "simulation/room_visit.h"
#include "window/window_fixture.h"

#include <QInputMethodEvent>
#include <QQuickItem>

namespace velmo::test {
namespace {

/// The counselor's real window, in a simulated room with one client.
struct RoomScreenTest : AppWindowTest {
    RoomScreenTest()
    {
        // Open fills the driver, an empty optional until then, so it has to come first.
        Open(app, {800, 450});
        driver->WaitUntil("the room", [this] { return driver->ItemOf("ChatButton") != nullptr; });
    }

    bool IsSelected(std::string_view name) { return app.Get<Control>(name).IsSelected(); }

    int BubbleCount() { return app.Object("Bubbles").ChildCount(); }

    // Needs at least one bubble, since it asks for child BubbleCount() - 1. The newest bubble's
    // lower edge must meet the list's to within a pixel: in a list 300 high, a bubble at 260 with
    // height 40 is off by 0, and one pushed down by 80 is off by 80 and fails.
    bool NewestBubbleIsInSight()
    {
        const QQuickItem* list = driver->ItemOf("Bubbles");
        if (!list)
            return false;
        const SceneObject& newest = app.Object("Bubbles").Child(BubbleCount() - 1);
        for (const QQuickItem* item : list->property("contentItem").value<QQuickItem*>()->childItems()) {
            const auto* node = item->property("node").value<ObjectView*>();
            if (node && node->Object().Get() == &newest)
                return std::abs(item->mapToItem(list, {0, item->height()}).y() - list->height()) < 1;
        }
        return false;
    }

    void HearFromClient(const std::string& text)
    {
        client.Get<VelmoChatManager>().SendTextMessage(text, false, {});
        simulation.Step(6);
    }

    // Both apps enter the room before the constructor's body opens the window.
    SimulatedApp& app = EnterRoom(simulation, "counselor");
    SimulatedApp& client = EnterRoom(simulation, "client1");
};

TEST_F(RoomScreenTest, TheKeyboardAloneWritesAPrivateLineAndLeaves)
{
    driver->TabTo("ChatButton");
    driver->Press(Qt::Key_Return);
    driver->WaitUntil("the field's focus", [this] { return window->focusObject() == driver->ItemOf("ChatField"); });
    driver->Press(Qt::Key_Backtab, Qt::ShiftModifier);
    driver->Press(Qt::Key_Down);
    EXPECT_EQ(app.Get<Dropdown>("SendTargetDropdown").Value(), 1);
    driver->Press(Qt::Key_Tab);

    driver->Type("今日は");
    // The next Return falls into an unfinished conversion and must not send. Had it sent 今日は, the
    // field would hold only 晴れ after the commit.
    QInputMethodEvent converting("はれ", {});
    QCoreApplication::sendEvent(window->focusObject(), &converting);
    driver->Press(Qt::Key_Return);
    QInputMethodEvent confirmed;
    confirmed.setCommitString("晴れ");
    QCoreApplication::sendEvent(window->focusObject(), &confirmed);
    EXPECT_EQ(app.Text("ChatField"), "今日は晴れ");

    driver->Press(Qt::Key_Return);
    driver->WaitUntil("the bubble", [this] { return BubbleCount() == 1; });
    EXPECT_EQ(app.Text("Message"), "今日は晴れ");
    EXPECT_EQ(app.Text("PrivateMark"), "client1に送信");
    // There is no click first, so this also checks that sending left the focus in the field.
    driver->Type("次");
    EXPECT_EQ(app.Text("ChatField"), "次");

    driver->Press(Qt::Key_Escape);
    EXPECT_FALSE(app.Shows("ChatPanel"));
    driver->WaitUntil("the button's focus", [this] { return IsSelected("ChatButton"); });
    driver->TabTo("LeaveButton");
    driver->Press(Qt::Key_Return);
    driver->TabTo("YesButton");
    driver->Press(Qt::Key_Return);
    driver->WaitFor("LoginPanel");
}

TEST_F(RoomScreenTest, HundredsOfBubblesOpenAtTheNewestAndANewOneLeadsBackThere)
{
    // The counselor's own, since a client may write only as fast as a person.
    constexpr int lines = 500;
    app.Enter();
    for (int line = 0; line < lines; ++line) {
        VelmoChatManager::Instance()->SendTextMessage(std::string(1 + line * 7 % 60, 'w'), false, {});
        simulation.Step();
    }
    HearFromClient(std::string(1000, 'W'));
    driver->Click("ChatButton");
    driver->WaitUntil("the newest bubble", [this] { return BubbleCount() == lines + 1 && NewestBubbleIsInSight(); });

    driver->Press(Qt::Key_PageUp);
    driver->WaitFrames(10);
    EXPECT_FALSE(NewestBubbleIsInSight());
    HearFromClient("新しい行");
    driver->WaitUntil("the new bubble", [this] { return BubbleCount() == lines + 2 && NewestBubbleIsInSight(); });

    driver->Drag("Bubbles", {0, 80});
    // The list can glide on after the button is released, so its place is read only once it rests.
    driver->WaitUntil("the list to rest", [this] { return driver->ItemOf("Bubbles")->property("moving") == false; });
    EXPECT_FALSE(NewestBubbleIsInSight());
    HearFromClient("もう一行");
    driver->WaitUntil("the last bubble", [this] { return BubbleCount() == lines + 3 && NewestBubbleIsInSight(); });
}

} // namespace
} // namespace velmo::test
