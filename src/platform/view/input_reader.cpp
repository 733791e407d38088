/*
 * Watches a window through an event filter and feeds its keys and pointer points to the world's
 * input. Keys go through ReadKey and KeyOf, mouse and touch through ReadPointer, and both tell the
 * scene which of the two was used last. Events then go on to the window, except for Tab while the
 * input has captured it.
 */
#include "platform/view/input_reader.h"

#include <QQuickItem>

namespace velmo {

namespace {

// Scan code 12 gives digit 2 and so the third digit key; 15 gives 5 and goes on to the switch.
// Without a scan code, Qt::Key_3 gives 2 as well. The digits must follow one another in Key.
std::optional<Key> KeyOf(const QKeyEvent& event)
{
    // With Shift held the digit keys give other characters in every layout, so their place decides.
    constexpr int scanCodeOfOne = 10;
    constexpr int digitCount = 5;
    const auto scanCode = static_cast<int>(event.nativeScanCode());
    const int digit = scanCode != 0 ? scanCode - scanCodeOfOne : event.key() - Qt::Key_1;
    if (digit >= 0 && digit < digitCount)
        return static_cast<Key>(static_cast<int>(Key::Digit1) + digit);

    switch (event.key()) {
    case Qt::Key_Space: return Key::Space;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return Key::Tab;
    case Qt::Key_Shift: return Key::Shift;
    case Qt::Key_Return:
    case Qt::Key_Enter: return Key::Enter;
    default: return std::nullopt;
    }
}

bool IsCharacter(Key key)
{
    // Counts on the digits being the last keys in the enumeration.
    return key == Key::Space || key >= Key::Digit1;
}

} // namespace

InputReader::InputReader(QQuickWindow& window, SceneView& scene)
    : window_(window)
    , scene_(scene)
    , input_(scene.GetWorld().input)
{
    window.installEventFilter(this);
}

bool InputReader::eventFilter(QObject* /*watched*/, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: return ReadKey(static_cast<QKeyEvent&>(*event));
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd: ReadPointer(static_cast<QPointerEvent&>(*event)); break;
    case QEvent::TouchCancel: firstPoint_.reset(); break;
    // Releases that happen while another window has the focus do not arrive here, so held keys
    // would stick.
    case QEvent::FocusOut: input_.ReleaseAll(); break;
    default: break;
    }
    return false;
}

bool InputReader::ReadKey(const QKeyEvent& event)
{
    if (event.type() == QEvent::KeyPress)
        scene_.SetKeyboardInUse(true);
    const std::optional<Key> key = KeyOf(event);
    if (!key)
        return false;
    if (!event.isAutoRepeat()) {
        const QQuickItem* focused = window_.activeFocusItem();
        const bool typing = focused && focused->flags().testFlag(QQuickItem::ItemAcceptsInputMethod);
        // A release passes even while typing, so a key held when a text field took the focus does
        // not stay pressed.
        if (event.type() == QEvent::KeyRelease)
            input_.Release(*key);
        else if (!typing || !IsCharacter(*key))
            input_.Press(*key);
    }
    return key == Key::Tab && input_.IsTabCaptured();
}

void InputReader::ReadPointer(const QPointerEvent& event)
{
    for (const QEventPoint& point : event.points()) {
        const Vector2 position{static_cast<float>(point.position().x()), static_cast<float>(point.position().y())};
        // A second finger is ignored, even after the first lifts, until it is pressed anew. Mouse
        // moves without a press match no first point.
        if (!firstPoint_ && point.state() == QEventPoint::Pressed) {
            firstPoint_ = point.id();
            scene_.SetKeyboardInUse(false);
            input_.AddTouch({Touch::Phase::Began, position});
        } else if (firstPoint_ == point.id() && point.state() == QEventPoint::Updated) {
            input_.AddTouch({Touch::Phase::Moved, position});
        } else if (firstPoint_ == point.id() && point.state() == QEventPoint::Released) {
            firstPoint_.reset();
            input_.AddTouch({Touch::Phase::Ended, position});
        }
    }
}

} // namespace velmo
