#pragma once

#include "platform/scene/world.h"
#include "platform/view/object_view.h"
#include "platform/view/picture_provider.h"

#include <deque>
#include <unordered_map>
#include <unordered_set>

#include <QRectF>

class QQmlEngine;

namespace velmo {

/// A world as QML sees it: the singleton `Scene` of the module `Velmo`.
class SceneView : public QObject {
    Q_OBJECT
    Q_PROPERTY(velmo::ObjectView* root READ Root NOTIFY rootChanged)
    Q_PROPERTY(QVariantList debugElements READ DebugElements NOTIFY debugElementsChanged)
    /// The user last pressed a key, and not the pointer.
    Q_PROPERTY(bool keyboardInUse MEMBER keyboardInUse_ NOTIFY keyboardInUseChanged)

public:
    /// Must outlive everything that `engine` creates.
    SceneView(World& world, QQmlEngine& engine);

    World& GetWorld() const { return world_; }
    PictureProvider& Pictures() const { return *pictures_; }

    /// The one view of an object, or the empty node.
    ObjectView* ViewOf(const Handle<SceneObject>& object);
    /// A screen looked under `parent` for an object that is not there. In verbose mode each such name is written
    /// once as a warning, since the screen then shows an empty panel and says nothing.
    void NoteUnknownName(const std::string& name, const SceneObject& parent);

    /// Brings every view up to date; call it after each frame.
    void Refresh();
    void SetKeyboardInUse(bool inUse);

    Q_INVOKABLE void pressDebugButton(const QRectF& rect);
    Q_INVOKABLE void editDebugField(const QRectF& rect, const QString& text);

Q_SIGNALS:
    void rootChanged();
    void debugElementsChanged();
    void keyboardInUseChanged();
    /// The world has run a frame.
    void stepped();

private:
    struct RetiredView {
        std::unique_ptr<ObjectView> view;
        std::uint64_t frame = 0;
    };

    ObjectView* Root() { return ViewOf(root_); }
    QVariantList DebugElements() const;
    void RetireViewsOfDestroyedObjects();

    World& world_;
    PictureProvider* pictures_;
    Handle<SceneObject> root_;
    ObjectView* empty_;
    std::vector<ObjectView*> views_;
    std::unordered_map<const SceneObject*, ObjectView*> viewByObject_;
    std::deque<RetiredView> retired_;
    std::unordered_set<std::string> unknownNames_;
    std::vector<DebugGui::Element> debugElements_;
    bool keyboardInUse_ = false;
};

} // namespace velmo
