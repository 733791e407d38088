/*
 * Carries a scene object's state to QML and the user's actions back. Refresh compares a new
 * Appearance with the stored one and signals only on a difference. The action methods go through
 * Act, which runs them on a component if the object has it. After edit, endEdit and scroll the
 * node refreshes at once, while the effect of the other actions shows with the next Refresh from
 * outside.
 */
#include "platform/view/object_view.h"

#include "platform/base/guard.h"
#include "platform/controls/button.h"
#include "platform/controls/dropdown.h"
#include "platform/controls/input_field.h"
#include "platform/controls/press_area.h"
#include "platform/controls/scroll_view.h"
#include "platform/controls/slider.h"
#include "platform/controls/toggle.h"
#include "platform/view/child_list.h"
#include "platform/view/scene_view.h"

namespace velmo {

// The scene as parent keeps QML from taking ownership of a node that find() returns.
ObjectView::ObjectView(SceneView& scene, Handle<SceneObject> object)
    : QObject(&scene)
    , scene_(scene)
    , object_(std::move(object))
{
    Refresh();
}

void ObjectView::Refresh()
{
    if (children_)
        children_->Follow(object_);

    Appearance look = object_ ? Appearance::Of(*object_) : Appearance{};
    if (look == look_)
        return;
    // From here on look holds the previous appearance and look_ the new one, which QML reads as
    // soon as it is signalled.
    std::swap(look_, look);
    if (look_.sprite != look.sprite) {
        const bool isPicture = look_.sprite && look_.sprite.Icon().empty();
        // Sprites with an icon name need no address. Replacing published_ gives up this node's
        // hold on the previous picture.
        published_ = isPicture ? std::make_shared<const Sprite>(look_.sprite) : nullptr;
        pictureAddress_ = isPicture ? scene_.Pictures().Publish(published_) : QString();
    }
    if (look_.options != look.options)
        Q_EMIT optionsChanged();
    Q_EMIT changed();
    // A count and not a flag, so each rise is signalled once: going from 2 to 3 signals, staying
    // at 3 does not.
    if (look_.focusRequests > look.focusRequests)
        Q_EMIT focusRequested();
}

ObjectView* ObjectView::find(const QString& name) const
{
    // Below a node that is itself missing, the first lookup has already been noted.
    if (!object_)
        return scene_.ViewOf(nullptr);
    const std::string wanted = name.toStdString();
    const Handle<SceneObject> found = object_->Find(wanted);
    if (!found)
        scene_.NoteUnknownName(wanted, *object_);
    return scene_.ViewOf(found);
}

template <class T, class Action>
void ObjectView::Act(Action action)
{
    // Without the object or the component nothing runs, so QML may call these methods on any node.
    if (const Handle<T> component = object_ ? object_->GetComponent<T>() : nullptr) {
        const World::Scope scope(object_->GetWorld());
        Guard(*component, [&] { action(*component); });
    }
}

void ObjectView::click()
{
    Act<Button>([](Button& button) { button.Click(); });
    Act<Toggle>([](Toggle& toggle) { toggle.Click(); });
}

void ObjectView::edit(const QString& text)
{
    Act<InputField>([&](InputField& field) { field.Edit(text.toStdString()); });
    // At once, or a text that is typed and then cleared by code within one frame would stay on the screen.
    Refresh();
}

void ObjectView::endEdit()
{
    Act<InputField>([](InputField& field) { field.EndEdit(); });
    Refresh();
}

void ObjectView::choose(int position)
{
    Act<Dropdown>([=](Dropdown& dropdown) { dropdown.Choose(position); });
}

void ObjectView::setOpen(bool open)
{
    Act<Dropdown>([=](Dropdown& dropdown) { dropdown.isOpen = open; });
}

void ObjectView::drag(float value)
{
    Act<Slider>([=](Slider& slider) { slider.Drag(value); });
}

void ObjectView::setPressed(bool pressed)
{
    Act<PressArea>([=](PressArea& area) { area.SetPressed(pressed); });
}

void ObjectView::setFocused(bool focused)
{
    Act<Control>([=](Control& control) { control.NoteFocus(focused); });
}

void ObjectView::scroll(float position)
{
    Act<ScrollView>([=](ScrollView& view) { view.position = position; });
    Refresh();
}

void ObjectView::setLengths(float content, float viewport)
{
    Act<ScrollView>([=](ScrollView& view) {
        view.contentLength = content;
        view.viewportLength = viewport;
    });
}

QAbstractListModel* ObjectView::Children()
{
    // Made on first use, so a node whose children QML does not ask for carries no list; Refresh
    // keeps it current from then on.
    if (!children_) {
        children_ = new ChildList(scene_, this);
        children_->Follow(object_);
    }
    return children_;
}

QStringList ObjectView::Options() const
{
    QStringList options;
    for (const std::string& option : look_.options)
        options.append(QString::fromStdString(option));
    return options;
}

QColor ObjectView::Tint() const
{
    const Color color = look_.color.value_or(Color{0, 0, 0, 0});
    return QColor::fromRgbF(color.r, color.g, color.b, color.a);
}

} // namespace velmo
