/*
 * Presents one scene object to QML and takes the user's actions back to it. Most property getters
 * read look_, a snapshot that Refresh replaces as a whole, so QML does not see the object's
 * changes until the next refresh. Name and Exists read the object directly, and the children come
 * through a ChildList. The invokable actions reach the object's components through Act.
 */
#pragma once

#include "platform/view/appearance.h"

#include <QAbstractListModel>
#include <QColor>
#include <QUrl>

namespace velmo {

class ChildList;
class SceneView;

/// One scene object as QML sees it, under the name `Node`. Its properties follow the object after every frame, and
/// its methods report what the user did. A node without an object shows nothing and ignores everything.
class ObjectView : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString name READ Name CONSTANT)
    Q_PROPERTY(bool exists READ Exists CONSTANT)
    Q_PROPERTY(QAbstractListModel* children READ Children CONSTANT)
    Q_PROPERTY(bool shown READ Shown NOTIFY changed)
    Q_PROPERTY(float x READ X NOTIFY changed)
    Q_PROPERTY(float y READ Y NOTIFY changed)
    Q_PROPERTY(float scaleX READ ScaleX NOTIFY changed)
    Q_PROPERTY(float scaleY READ ScaleY NOTIFY changed)
    Q_PROPERTY(float rotation READ Rotation NOTIFY changed)
    Q_PROPERTY(bool interactable READ Interactable NOTIFY changed)
    Q_PROPERTY(bool usable READ Usable NOTIFY changed)
    Q_PROPERTY(bool selected READ Selected NOTIFY changed)
    Q_PROPERTY(QString text READ Text NOTIFY changed)
    Q_PROPERTY(bool isOn READ IsOn NOTIFY changed)
    Q_PROPERTY(float value READ Value NOTIFY changed)
    Q_PROPERTY(float minValue READ MinValue NOTIFY changed)
    Q_PROPERTY(float maxValue READ MaxValue NOTIFY changed)
    Q_PROPERTY(QStringList options READ Options NOTIFY optionsChanged)
    Q_PROPERTY(QString icon READ Icon NOTIFY changed)
    Q_PROPERTY(QString picture READ PictureAddress NOTIFY changed)
    Q_PROPERTY(QColor color READ Tint NOTIFY changed)
    Q_PROPERTY(float aspectRatio READ AspectRatio NOTIFY changed)

public:
    ObjectView(SceneView& scene, Handle<SceneObject> object);

    // Turns null when the object is destroyed, by which SceneView knows that the view can be
    // retired.
    const Handle<SceneObject>& Object() const { return object_; }
    // Must run after the object changes, or QML goes on showing the earlier snapshot.
    void Refresh();

    /// The nearest descendant of that name.
    Q_INVOKABLE velmo::ObjectView* find(const QString& name) const;

    Q_INVOKABLE void click();
    Q_INVOKABLE void edit(const QString& text);
    Q_INVOKABLE void endEdit();
    Q_INVOKABLE void choose(int position);
    Q_INVOKABLE void setOpen(bool open);
    Q_INVOKABLE void drag(float value);
    Q_INVOKABLE void setPressed(bool pressed);
    Q_INVOKABLE void setFocused(bool focused);
    Q_INVOKABLE void scroll(float position);
    Q_INVOKABLE void setLengths(float content, float viewport);

Q_SIGNALS:
    // One signal serves nearly all the changing properties, so a change in one makes QML read the
    // others again.
    void changed();
    // Kept apart from changed(), so that the list of options is not handed to QML anew when only a
    // text or a value differs.
    void optionsChanged();
    // Follows changed() in the same refresh, so its handler already finds the new state.
    void focusRequested();

private:
    QString Name() const { return object_ ? QString::fromStdString(object_->name) : QString(); }
    bool Exists() const { return static_cast<bool>(object_); }
    QAbstractListModel* Children();
    bool Shown() const { return look_.shown; }
    float X() const { return look_.position.x; }
    float Y() const { return look_.position.y; }
    float ScaleX() const { return look_.scale.x; }
    float ScaleY() const { return look_.scale.y; }
    float Rotation() const { return look_.rotation; }
    bool Interactable() const { return look_.interactable; }
    bool Usable() const { return look_.usable; }
    bool Selected() const { return look_.selected; }
    QString Text() const { return QString::fromStdString(look_.text); }
    bool IsOn() const { return look_.isOn; }
    float Value() const { return look_.value; }
    float MinValue() const { return look_.minValue; }
    float MaxValue() const { return look_.maxValue; }
    QStringList Options() const;
    // Empty for a picture, which PictureAddress() serves instead.
    QString Icon() const { return QString::fromStdString(look_.sprite.Icon()); }
    QString PictureAddress() const { return pictureAddress_; }
    /// Transparent when the theme decides.
    QColor Tint() const;
    float AspectRatio() const { return look_.aspectRatio; }

    template <class T, class Action>
    void Act(Action action);

    SceneView& scene_;
    Handle<SceneObject> object_;
    // What QML was last told; Refresh compares against it to decide on signals.
    Appearance look_;
    // Keeps the sprite behind pictureAddress_ alive, as the provider holds it only weakly.
    std::shared_ptr<const Sprite> published_;
    QString pictureAddress_;
    // Null until QML first asks for the children.
    ChildList* children_ = nullptr;
};

} // namespace velmo
