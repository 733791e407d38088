/*
 * Links a World to a QML engine and keeps one ObjectView for each living object that was asked
 * for. The constructor makes the scene reachable as a singleton and adds the image providers;
 * ViewOf creates views on demand. After a frame, Refresh updates the views, moves those of
 * destroyed objects to a waiting queue and signals stepped last. Input for the debug elements goes
 * straight to the world.
 */
#include "platform/view/scene_view.h"

#include "platform/view/camera_item.h"
#include "platform/view/icon_provider.h"

#include <QQmlEngine>

namespace velmo {

namespace {

constexpr const char* ViewProperty = "sceneView";

void RegisterTypes()
{
    qmlRegisterUncreatableType<ObjectView>("Velmo", 1, 0, "Node", "Nodes come from Scene.root");
    qmlRegisterType<CameraItem>("Velmo", 1, 0, "CameraItem");
    // Registration is shared by the whole process, so the scene is read from the asking engine's
    // property instead of being captured.
    qmlRegisterSingletonType<SceneView>("Velmo", 1, 0, "Scene", [](QQmlEngine* engine, QJSEngine*) {
        return engine->property(ViewProperty).value<QObject*>();
    });
}

Rect ToRect(const QRectF& rect)
{
    return {static_cast<float>(rect.x()), static_cast<float>(rect.y()), static_cast<float>(rect.width()),
            static_cast<float>(rect.height())};
}

} // namespace

SceneView::SceneView(World& world, QQmlEngine& engine)
    : world_(world)
    , pictures_(new PictureProvider)
    , root_(world.Root())
    , empty_(new ObjectView(*this, {}))
{
    static std::once_flag registered;
    std::call_once(registered, RegisterTypes);
    // Otherwise the engine would delete the singleton along with itself.
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
    engine.setProperty(ViewProperty, QVariant::fromValue<QObject*>(this));
    // The engine owns both providers from here on.
    engine.addImageProvider(PictureProvider::Name, pictures_);
    engine.addImageProvider(IconProvider::Name, new IconProvider);
}

ObjectView* SceneView::ViewOf(const Handle<SceneObject>& object)
{
    if (!object)
        return empty_;
    // A reference into the map, so the assignment below also replaces an outdated entry.
    ObjectView*& view = viewByObject_[object.Get()];
    // A new object can have the address of one that was destroyed in this frame.
    if (!view || !view->Object())
        view = views_.emplace_back(new ObjectView(*this, object));
    return view;
}

void SceneView::NoteUnknownName(const std::string& name, const SceneObject& parent)
{
    // Verbose is tested first, so names are remembered only while it is on.
    if (!world_.log.verbose || !unknownNames_.insert(name).second)
        return;
    const World::Scope scope(world_);
    log::Warning("a screen looks for an object named {} under {}, and there is none", name, parent.name);
}

void SceneView::Refresh()
{
    // QML asks for further views while these change.
    for (std::size_t i = 0; i < views_.size(); ++i)
        views_[i]->Refresh();
    // Comes after the loop, so that views of destroyed objects have refreshed to the empty state
    // and signalled it.
    RetireViewsOfDestroyedObjects();

    if (!root_) {
        root_ = world_.Root();
        Q_EMIT rootChanged();
    }
    if (debugElements_ != world_.debugGui.Elements()) {
        debugElements_ = world_.debugGui.Elements();
        Q_EMIT debugElementsChanged();
    }
    Q_EMIT stepped();
}

void SceneView::RetireViewsOfDestroyedObjects()
{
    // QML deletes its items later; until then their bindings must not meet a null node.
    constexpr std::uint64_t framesKept = 60;
    // A view retired in frame 100 is deleted from frame 161 on. The queue is in order of frames,
    // so the front is the oldest.
    while (!retired_.empty() && retired_.front().frame + framesKept < world_.FrameCount())
        retired_.pop_front();

    const auto gone = std::ranges::stable_partition(views_, [](ObjectView* view) { return !!view->Object(); });
    if (gone.empty())
        return;
    // The map must forget these views before the queue deletes them. An address already taken by a
    // new object has a living view and stays.
    std::erase_if(viewByObject_, [](const auto& entry) { return !entry.second->Object(); });
    for (ObjectView* view : gone)
        retired_.push_back({std::unique_ptr<ObjectView>(view), world_.FrameCount()});
    views_.erase(gone.begin(), gone.end());
}

void SceneView::SetKeyboardInUse(bool inUse)
{
    if (std::exchange(keyboardInUse_, inUse) != inUse)
        Q_EMIT keyboardInUseChanged();
}

void SceneView::pressDebugButton(const QRectF& rect)
{
    world_.debugGui.Press(ToRect(rect));
}

void SceneView::editDebugField(const QRectF& rect, const QString& text)
{
    world_.debugGui.Edit(ToRect(rect), text.toStdString());
}

QVariantList SceneView::DebugElements() const
{
    // Indexed by the element's kind: 0 is a label, 1 a button, 2 a field, and at() throws beyond
    // that.
    constexpr std::array kinds{"label", "button", "field"};
    QVariantList list;
    for (const auto& [kind, rect, text, enabled, color, fontSize, maxLength] : debugElements_) {
        list.append(QVariantMap{{"kind", kinds.at(static_cast<std::size_t>(kind))},
                                {"rect", QRectF(rect.x, rect.y, rect.width, rect.height)},
                                {"text", QString::fromStdString(text)},
                                {"enabled", enabled},
                                {"color", QColor::fromRgbF(color.r, color.g, color.b, color.a)},
                                {"fontSize", fontSize},
                                {"maxLength", maxLength}});
    }
    return list;
}

} // namespace velmo
