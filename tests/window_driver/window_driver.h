#pragma once

#include "platform/view/world_window.h"

namespace velmo::test {

/// Uses a real window as a person would, through pointer and key events. Objects are named as for `FindObject`.
/// Whatever does not happen in time throws.
class WindowDriver {
public:
    WindowDriver(World& world, WorldWindow& window);

    /// Runs the application until the condition holds. It is tested with the world current.
    void WaitUntil(const std::string& what, const std::function<bool()>& condition, double seconds = 60);
    void Wait(double seconds);
    void WaitFrames(int count);
    /// Called again and again during every wait.
    std::function<void()> watch;

    Handle<SceneObject> Find(std::string_view name) const;
    bool Shows(std::string_view name) const;
    void WaitFor(const std::string& name);
    /// The visible item that shows the object, or null.
    QQuickItem* ItemOf(std::string_view name) const;

    /// Waits until the control is on the screen and usable, and clicks its middle.
    void Click(const std::string& name);
    /// Replaces the text of a field.
    void Type(const std::string& field, const std::string& text);
    /// Types into whatever has the focus.
    void Type(const std::string& text);
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    /// Presses Tab until the control has the focus.
    void TabTo(const std::string& name);
    /// Drags the mouse from the middle of the object's item.
    void Drag(const std::string& name, QPoint by);

    QImage Screenshot();

private:
    QPoint WaitForMiddleOf(const std::string& name);

    World& world_;
    WorldWindow& window_;
};

} // namespace velmo::test
