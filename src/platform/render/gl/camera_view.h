#pragma once

#include "platform/render/camera.h"

#include <QQuickItem>

namespace velmo {

/// Shows what a camera sees, over whatever lies behind the item. The picture of a camera with a target texture keeps
/// that texture's shape and is fitted into the item, standing on its bottom edge.
class CameraView : public QQuickItem {
    Q_OBJECT
    /// Optional: the part of the item in which nothing covers or crops the picture. The camera is told.
    Q_PROPERTY(QRectF safeArea MEMBER safeArea_)
    /// The last shot holds nothing to draw.
    Q_PROPERTY(bool empty READ IsEmpty NOTIFY emptyChanged)

public:
    explicit CameraView(QQuickItem* parent = nullptr);

    /// Takes a new shot for the window's next frame; call it after each step of the world. A camera that is missing
    /// or not running shows nothing.
    void Show(const Handle<Camera>& camera);

Q_SIGNALS:
    void emptyChanged();

private:
    bool IsEmpty() const { return shot_.meshes.empty(); }
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData*) override;

    QRectF safeArea_;
    Shot shot_;
    /// Where the picture lies in the item, and its size in pixels.
    QRectF area_;
    QSize pixels_;
};

} // namespace velmo
