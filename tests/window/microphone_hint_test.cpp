/*
 * Enters a room as a counselor without a microphone and counts the visible texts that carry the
 * mute button's caption for that case. The fixture returns once the button has that caption, so
 * the test starts from a settled state. There must be no such text until it is asked for: by
 * keyboard focus in the desktop scene, by a press in the mobile one. Both scenes share the first
 * half of the test and then part.
 */
#include "simulation/room_visit.h"
#include "ui/voice/velmo_voice_chat_ui_manager.h"
#include "window/window_fixture.h"

#include <QMouseEvent>
#include <QQuickItem>
#include <gmock/gmock.h>

// Without a microphone the mute button turns grey and its name says why. Its hint must not stand over the room.

namespace velmo::test {
namespace {

struct MissingMicrophone : AppWindowTest, testing::WithParamInterface<Shape> {
    MissingMicrophone()
    {
        Open(app, {GetParam().width, GetParam().height});
        // Without this wait an early count could find no hint merely because the caption had not
        // been set yet.
        driver->WaitUntil("the grey microphone",
                          [this] { return app.Text("MuteButton") == VelmoVoiceChatUIManager::MissingCaption; });
    }

    /// The visible texts that say that the microphone cannot be used.
    std::vector<QRectF> Hints() const
    {
        std::vector<QRectF> found;
        // A std::function, because the lambda calls itself. A hidden item ends its branch, so a
        // text under a hidden parent is not counted.
        const std::function<void(QQuickItem&)> visit = [&](QQuickItem& item) {
            if (!item.isVisible())
                return;
            if (item.inherits("QQuickText")
                && item.property("text").toString().toStdString() == VelmoVoiceChatUIManager::MissingCaption)
                found.push_back(item.mapRectToScene(item.boundingRect()));
            for (QQuickItem* child : item.childItems())
                visit(*child);
        };
        visit(*window->contentItem());
        return found;
    }

    /// To look at it, name a folder for the pictures in VELMO_SCREENSHOTS.
    void Keep(const char* moment)
    {
        // A picture is named like "microphone-desktop1280x720-chat.png", so that the shapes do not
        // overwrite each other's files.
        if (const QString folder = qEnvironmentVariable("VELMO_SCREENSHOTS"); !folder.isEmpty())
            driver->Screenshot().save(QString("%1/microphone-%2%3x%4-%5.png")
                                          .arg(folder, GetParam().scene)
                                          .arg(GetParam().width)
                                          .arg(GetParam().height)
                                          .arg(moment));
    }

    void Press(QEvent::Type type, QPointF at)
    {
        // Qt expects the buttons held after the event: the left one after a press, none after a
        // release.
        const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        QMouseEvent event(type, at, at, window->mapToGlobal(at), Qt::LeftButton, held, {});
        // The event goes to the window and not to the button, so Qt Quick itself has to find the
        // item under the point, as with real input.
        QCoreApplication::sendEvent(&*window, &event);
    }

    SimulatedApp& app = EnterRoom(simulation, "counselor", {.setup = {.scene = GetParam().scene, .microphones = {}}});
};

TEST_P(MissingMicrophone, ItsHintShowsOnlyWhenAskedFor)
{
    driver->Click("ChatButton");
    driver->WaitUntil("the chat", [this] { return driver->ItemOf("ChatField") != nullptr; });
    driver->WaitFrames(2);
    EXPECT_THAT(Hints(), testing::IsEmpty());
    Keep("chat");

    driver->TabTo("MuteButton");
    driver->WaitFrames(2);
    if (std::string_view(GetParam().scene) == "mobile") {
        // In the mobile scene focus alone must not bring up the hint.
        EXPECT_THAT(Hints(), testing::IsEmpty());
        // A touch screen shows it while the finger rests on the button.
        const QQuickItem* button = driver->ItemOf("MuteButton");
        const QPointF middle = button->mapToScene({button->width() / 2, button->height() / 2});
        Press(QEvent::MouseButtonPress, middle);
        driver->WaitFrames(2);
        EXPECT_EQ(Hints().size(), 1U);
        Keep("pressed");
        // The release belongs to the test: the hint has to vanish with it, and no button stays
        // pressed.
        Press(QEvent::MouseButtonRelease, middle);
        driver->WaitFrames(2);
        EXPECT_THAT(Hints(), testing::IsEmpty());
        return;
    }
    const std::vector<QRectF> hints = Hints();
    // Ends the test unless there is exactly one hint, since the checks below read the first
    // element.
    ASSERT_EQ(hints.size(), 1U);
    Keep("focused");
    EXPECT_TRUE(QRectF({}, window->size()).contains(hints[0]));
    // Both rectangles are in scene coordinates, so they can be compared although the two items
    // have different parents.
    EXPECT_FALSE(
        hints[0].intersects(driver->ItemOf("ChatField")->mapRectToScene(driver->ItemOf("ChatField")->boundingRect())));
}

INSTANTIATE_TEST_SUITE_P(Windows, MissingMicrophone,
                         testing::Values(Shape{"desktop", 1280, 720}, Shape{"desktop", 390, 844},
                                         Shape{"mobile", 390, 844}, Shape{"mobile", 844, 390}));

} // namespace
} // namespace velmo::test
