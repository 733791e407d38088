#include "platform/render/gl/camera_view.h"

#include "platform/render/gl/gl_renderer.h"

#include <QQuickOpenGLUtils>
#include <QQuickWindow>
#include <QSGSimpleTextureNode>

namespace velmo {

namespace {

/// Owns the renderer, because Qt destroys nodes on the thread and with the context that drew them.
class PictureNode : public QSGSimpleTextureNode {
public:
    PictureNode()
    {
        setOwnsTexture(true);
        setFiltering(QSGTexture::Linear);
        setTextureCoordinatesTransform(MirrorVertically);
    }

    void Draw(QQuickWindow& window, const Shot& shot, QSize pixels, QRectF area)
    {
        const QRect drawn = renderer_.Draw(shot, pixels);
        QQuickOpenGLUtils::resetOpenGLState();
        if (!texture() || texture()->textureSize() != pixels)
            setTexture(QNativeInterface::QSGOpenGLTexture::fromNative(renderer_.TextureId(), &window, pixels,
                                                                      QQuickWindow::TextureHasAlphaChannel));

        // Only the drawn part is blended into the window, since every pixel counts on a software driver.
        const qreal scaleX = area.width() / pixels.width();
        const qreal scaleY = area.height() / pixels.height();
        setSourceRect(drawn);
        setRect(area.left() + drawn.x() * scaleX, area.bottom() - (drawn.y() + drawn.height()) * scaleY,
                drawn.width() * scaleX, drawn.height() * scaleY);
        markDirty(DirtyMaterial);
    }

private:
    GlRenderer renderer_;
};

} // namespace

CameraView::CameraView(QQuickItem* parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

void CameraView::Show(const Handle<Camera>& camera)
{
    const bool wasEmpty = shot_.meshes.empty();
    shot_ = {};
    if (camera && camera->IsRunning() && window() && isVisible() && !size().isEmpty()) {
        area_ = boundingRect();
        pixels_ = (size() * window()->effectiveDevicePixelRatio()).toSize();
        if (const auto& texture = camera->targetTexture) {
            pixels_ = {texture->width, texture->height};
            const QSizeF fitted = QSizeF(pixels_).scaled(size(), Qt::KeepAspectRatio);
            area_ = {QPointF((width() - fitted.width()) / 2, height() - fitted.height()), fitted};
        }
        const QRectF inWindow = mapRectToScene(area_);
        const auto toVector = [](qreal x, qreal y) { return Vector2{static_cast<float>(x), static_cast<float>(y)}; };
        camera->viewport = {toVector(inWindow.x(), inWindow.y()), toVector(inWindow.width(), inWindow.height())};
        shot_ = camera->Capture();
    }
    if (!wasEmpty || !shot_.meshes.empty())
        update();
}

QSGNode* CameraView::updatePaintNode(QSGNode* node, UpdatePaintNodeData*)
{
    const bool hasOpenGl = window()->rendererInterface()->graphicsApi() == QSGRendererInterface::OpenGL;
    // An empty shot keeps the node, and with it the compiled shaders, for the avatar that is about to appear.
    if (!hasOpenGl || pixels_.isEmpty() || (!node && shot_.meshes.empty()))
        return node;
    auto* picture = node ? static_cast<PictureNode*>(node) : new PictureNode;
    picture->Draw(*window(), shot_, pixels_, area_);
    return picture;
}

} // namespace velmo
