/*
 * Turns names into items of a live window and sends that window keys and mouse events. Waits go
 * through WaitUntil, which runs Qt's events and then watch until a condition holds or the time is
 * up. Pointer actions first pass through WaitForMiddleOf, so that they aim at a point taken from a
 * drawn layout.
 */
#include "window_driver/window_driver.h"

#include "platform/controls/control.h"
#include "support/find_object.h"

#include <QElapsedTimer>
#include <QQuickItem>
#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestmouse.h>

namespace velmo::test {

namespace {

// Searches depth first. An invisible item rules out its whole subtree, while one without width is
// passed over and its children are still searched.
QQuickItem* FindItem(QQuickItem& item, const Handle<SceneObject>& object)
{
    if (!item.isVisible())
        return nullptr;
    const auto* node = item.property("node").value<ObjectView*>();
    if (node && node->Object() == object && item.width() > 0)
        return &item;
    for (QQuickItem* child : item.childItems()) {
        if (QQuickItem* found = FindItem(*child, object))
            return found;
    }
    return nullptr;
}

} // namespace

WindowDriver::WindowDriver(World& world, WorldWindow& window)
    : world_(world)
    , window_(window)
{
    WaitUntil("the window", [this] { return window_.isExposed(); });
}

void WindowDriver::WaitUntil(const std::string& what, const std::function<bool()>& condition, double seconds)
{
    const World::Scope scope(world_);
    QTimer wakeUp;
    // processEvents sleeps until something arrives. Without this timer a quiet window might never
    // get back to the condition or the time limit.
    wakeUp.start(std::chrono::milliseconds(20));
    QElapsedTimer waited;
    waited.start();
    while (!condition()) {
        if (waited.hasExpired(static_cast<qint64>(seconds * 1000)))
            throw std::runtime_error("gave up waiting for " + what);
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // processEvents leaves deferred deletions undone when no outer event loop runs, so objects
        // given to deleteLater would pile up.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (watch)
            watch();
    }
}

void WindowDriver::Wait(double seconds)
{
    const QDeadlineTimer end(static_cast<qint64>(seconds * 1000));
    // The limit lies 60 seconds past the end: Wait(90) gets 150, where the default limit would
    // throw at 60.
    WaitUntil(
        "time to pass", [&] { return end.hasExpired(); }, seconds + 60);
}

void WindowDriver::WaitFrames(int count)
{
    const std::uint64_t last = world_.FrameCount() + count;
    // Quitting ends the wait too, so fewer than count frames may have passed on return.
    WaitUntil("frames", [&] { return world_.FrameCount() >= last || world_.HasQuit(); });
}

Handle<SceneObject> WindowDriver::Find(std::string_view name) const
{
    return FindObject(world_.Root(), name);
}

bool WindowDriver::Shows(std::string_view name) const
{
    const Handle<SceneObject> object = Find(name);
    return object && object->IsShown();
}

void WindowDriver::WaitFor(const std::string& name)
{
    WaitUntil(name, [&] { return Shows(name); });
}

QQuickItem* WindowDriver::ItemOf(std::string_view name) const
{
    const Handle<SceneObject> object = Find(name);
    return object ? FindItem(*window_.contentItem(), object) : nullptr;
}

QPoint WindowDriver::WaitForMiddleOf(const std::string& name)
{
    WaitUntil(name, [&] {
        const Handle<Control> control = ItemOf(name) ? Find(name)->GetComponent<Control>() : nullptr;
        return control ? control->IsUsable() : ItemOf(name) != nullptr;
    });
    // Layouts settle only when a picture is about to be drawn.
    WaitFrames(1);
    // The receiver's end cuts the connection, even when the wait throws, so the lambda never
    // touches drawn after it is gone.
    bool drawn = false;
    const QObject receiver;
    QObject::connect(&window_, &QQuickWindow::afterAnimating, &receiver, [&] { drawn = true; });
    window_.update();
    WaitUntil("the window to be drawn", [&] { return drawn; });

    // Looked up afresh, since the waits above run events that can remove the item.
    const QQuickItem* item = ItemOf(name);
    if (!item)
        throw std::runtime_error(name + " has gone");
    return item->mapToScene(item->boundingRect().center()).toPoint();
}

void WindowDriver::Click(const std::string& name)
{
    QTest::mouseClick(&window_, Qt::LeftButton, {}, WaitForMiddleOf(name));
}

void WindowDriver::Type(const std::string& field, const std::string& text)
{
    Click(field);
    Press(Qt::Key_A, Qt::ControlModifier);
    Press(Qt::Key_Backspace);
    Type(text);
}

void WindowDriver::Type(const std::string& text)
{
    // Sends one event per code point, so a character of two UTF-16 units is not split.
    for (const char32_t character : QString::fromStdString(text).toUcs4())
        QTest::sendKeyEvent(QTest::Click, &window_, Qt::Key_unknown, QString::fromUcs4(&character, 1), {});
}

void WindowDriver::Press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(&window_, key, modifiers);
    WaitFrames(2);
}

void WindowDriver::TabTo(const std::string& name)
{
    constexpr int longestRound = 40;
    WaitForMiddleOf(name);
    // The focus is tested before each press, so a control that already has it gets no Tab. The
    // error comes after 40 presses.
    for (int presses = 0; window_.activeFocusItem() != ItemOf(name); ++presses) {
        if (presses == longestRound)
            throw std::runtime_error("Tab never reaches " + name);
        Press(Qt::Key_Tab);
    }
}

void WindowDriver::Drag(const std::string& name, QPoint by)
{
    constexpr int steps = 8;
    const QPoint start = WaitForMiddleOf(name);
    QTest::mousePress(&window_, Qt::LeftButton, {}, start);
    // A drag by {0, 80} moves to 10, 20 and so on up to 80 below the start, with a wait for a
    // frame after each move.
    for (int step = 1; step <= steps; ++step) {
        QTest::mouseMove(&window_, start + by * step / steps);
        WaitFrames(1);
    }
    QTest::mouseRelease(&window_, Qt::LeftButton, {}, start + by);
}

QImage WindowDriver::Screenshot()
{
    WaitFrames(2);
    return window_.grabWindow();
}

} // namespace velmo::test
