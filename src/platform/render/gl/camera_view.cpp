/*
 * Shows a camera's shot as a textured node in Qt's scene graph. Show runs after a step of the
 * world: it settles the picture's place and pixel size, tells the camera, and stores the shot. The
 * update it requests leads Qt to call updatePaintNode, which draws that stored shot into a texture
 * and covers the item's area with it. Qt blocks the GUI thread during that call, so the members
 * can be shared without a lock.
 */
#include "platform/render/gl/camera_view.h"

#include "platform/render/gl/picture_source.h"

#include <QQuickOpenGLUtils>
#include <QQuickWindow>
#include <QSGGeometryNode>
#include <QSGTextureMaterial>

namespace velmo {

namespace {

/// Owns the picture's source, because Qt destroys nodes on the thread and with the context that drew them.
class PictureNode : public QSGGeometryNode {
public:
    PictureNode()
    {
        // Holds no vertices until Cover allocates them.
        setGeometry(new QSGGeometry(QSGGeometry::defaultAttributes_TexturedPoint2D(), 0));
        geometry()->setDrawingMode(QSGGeometry::DrawTriangles);
        setMaterial(new QSGTextureMaterial);
        setFlags(OwnsGeometry | OwnsMaterial);
    }

    void Draw(QQuickWindow& window, const Shot& shot, QSize pixels, QRectF area)
    {
        const PixelRect drawn = source_->Draw(shot, pixels);
        // Qt's own drawing expects its default state, which the source's drawing may have changed.
        QQuickOpenGLUtils::resetOpenGLState();
        // The wrapper is kept while the size stays the same, and this relies on the source keeping
        // its texture id for as long.
        if (!texture_ || texture_->textureSize() != pixels) {
            texture_.reset(QNativeInterface::QSGOpenGLTexture::fromNative(source_->TextureId(), &window, pixels,
                                                                          QQuickWindow::TextureHasAlphaChannel));
            // The material does not own the texture, so it must be given the new one as soon as
            // the old one is gone.
            static_cast<QSGTextureMaterial*>(material())->setTexture(texture_.get());
        }

        // A software driver pays for every pixel that it blends into the window, and more when it filters, so it is
        // given only the parts that hold something.
        const bool filters = area.size() * window.effectiveDevicePixelRatio() != pixels;
        // In pixels of the texture, from its top left corner.
        std::vector<QRectF> sources;
        const std::span<const PixelRect> parts = source_->Parts();
        if (filters || parts.empty()) {
            // An empty rectangle is added too, so `sources` has a first element below even when
            // nothing was drawn.
            sources.emplace_back(drawn.left, drawn.top, drawn.Width(), drawn.Height());
        } else {
            for (const PixelRect& part : parts)
                sources.emplace_back(part.left, part.top, part.Width(), part.Height());
        }
        // The filter must not reach what earlier frames left around the drawn part. The texture's own edges are safe.
        if (QRectF& source = sources.front(); filters && !source.isEmpty()) {
            // Linear filtering at the edge x = 10 would mix pixels 9 and 10, while at 10.5 it
            // reads pixel 10 alone. Half a pixel is therefore enough.
            const auto inset = [](bool hasNeighbours) { return hasNeighbours ? 0.5 : 0; };
            source.adjust(inset(source.left() > 0), inset(source.top() > 0), -inset(source.right() < pixels.width()),
                          -inset(source.bottom() < pixels.height()));
        }
        Cover(sources, pixels, area);
        static_cast<QSGTextureMaterial*>(material())->setFiltering(filters ? QSGTexture::Linear : QSGTexture::Nearest);
        markDirty(DirtyGeometry | DirtyMaterial);
    }

private:
    /// Two triangles for each part of the texture, where it lies in `area`.
    void Cover(const std::vector<QRectF>& sources, QSize pixels, QRectF area)
    {
        constexpr int cornersPerPart = 6;
        geometry()->allocate(static_cast<int>(sources.size()) * cornersPerPart);
        QSGGeometry::TexturedPoint2D* corner = geometry()->vertexDataAsTexturedPoint2D();
        const qreal scaleX = area.width() / pixels.width();
        const qreal scaleY = area.height() / pixels.height();
        for (const QRectF& source : sources) {
            // Gives a texture pixel its place in the item and its texture coordinate: with 200
            // pixels across an area 100 wide, pixel 50 lies 25 from the left, at coordinate 0.25.
            const auto at = [&](qreal x, qreal y) {
                (corner++)->set(static_cast<float>(area.left() + x * scaleX),
                                static_cast<float>(area.top() + y * scaleY), static_cast<float>(x / pixels.width()),
                                static_cast<float>(y / pixels.height()));
            };
            at(source.left(), source.top());
            at(source.right(), source.top());
            at(source.left(), source.bottom());
            at(source.left(), source.bottom());
            at(source.right(), source.top());
            at(source.right(), source.bottom());
        }
    }

    std::unique_ptr<PictureSource> source_ = PictureSource::ForCurrentContext();
    std::unique_ptr<QSGTexture> texture_;
};

Viewport ToViewport(const QRectF& area)
{
    const auto toVector = [](qreal x, qreal y) { return Vector2{static_cast<float>(x), static_cast<float>(y)}; };
    return {toVector(area.x(), area.y()), toVector(area.width(), area.height())};
}

} // namespace

CameraView::CameraView(QQuickItem* parent)
    : QQuickItem(parent)
{
    // Without this flag Qt does not call updatePaintNode.
    setFlag(ItemHasContents);
}

void CameraView::Show(const Handle<Camera>& camera)
{
    // Must be read before the shot is replaced, as IsEmpty looks at the shot.
    const bool wasEmpty = IsEmpty();
    shot_ = {};
    if (camera && camera->IsRunning() && window() && isVisible() && !size().isEmpty()) {
        area_ = boundingRect();
        // Device pixels, so that the picture is sharp on a dense screen: an item 300 wide at a
        // ratio of 1.5 gets 450.
        pixels_ = (size() * window()->effectiveDevicePixelRatio()).toSize();
        if (const auto& texture = camera->targetTexture) {
            pixels_ = {texture->width, texture->height};
            const QSizeF fitted = QSizeF(pixels_).scaled(size(), Qt::KeepAspectRatio);
            // Centred across and set on the bottom edge: a texture of 200 by 100 in an item of 300
            // by 300 becomes 300 by 150, with 150 free above it.
            area_ = {QPointF((width() - fitted.width()) / 2, height() - fitted.height()), fitted};
        }
        // In the window's coordinates, which the camera's screen points use as well.
        camera->viewport = ToViewport(mapRectToScene(area_));
        if (safeArea_.isValid())
            camera->safeArea = ToViewport(mapRectToScene(safeArea_));
        shot_ = camera->Capture();
    }
    // A shot that has just become empty still needs one more frame, to remove the old picture.
    if (!wasEmpty || !IsEmpty())
        update();
    if (wasEmpty != IsEmpty())
        Q_EMIT emptyChanged();
}

QSGNode* CameraView::updatePaintNode(QSGNode* node, UpdatePaintNodeData*)
{
    // Qt takes over the returned node. Returning the one it passed in leaves the former picture in
    // place, and returning null before the first shot adds nothing.
    const bool hasOpenGl = window()->rendererInterface()->graphicsApi() == QSGRendererInterface::OpenGL;
    // An empty shot keeps the node, and with it the decoded textures, for the avatar that is about to appear.
    if (!hasOpenGl || pixels_.isEmpty() || (!node && IsEmpty()))
        return node;
    auto* picture = node ? static_cast<PictureNode*>(node) : new PictureNode;
    picture->Draw(*window(), shot_, pixels_, area_);
    return picture;
}

} // namespace velmo
