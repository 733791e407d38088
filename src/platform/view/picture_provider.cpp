#include "platform/view/picture_provider.h"

#include "platform/scene/log.h"

#include <QPainter>

namespace velmo {

namespace {

constexpr int LargestUsefulEdge = 2560;

std::shared_ptr<const Picture> PixelsOf(const Sprite& sprite)
{
    if (sprite.Pixels())
        return sprite.Pixels();
    try {
        if (std::optional<Picture> picture = DecodePicture(ReadFile(sprite.File()), LargestUsefulEdge))
            return std::make_shared<const Picture>(std::move(*picture));
        throw FileError(sprite.File(), "cannot be decoded");
    } catch (const FileError& error) {
        log::Error("{}", error.what());
        return nullptr;
    }
}

QImage Blank(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage CropAndRound(const QImage& image, QSize size, double radius)
{
    const QImage scaled = image.scaled(size, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    QImage rounded = Blank(size);
    QPainter painter(&rounded);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(scaled);
    painter.setBrushOrigin((size.width() - scaled.width()) / 2, (size.height() - scaled.height()) / 2);
    painter.drawRoundedRect(rounded.rect(), radius, radius);
    return rounded;
}

} // namespace

PictureProvider::PictureProvider()
    : QQuickImageProvider(Image)
{
}

QString PictureProvider::Publish(const std::shared_ptr<const Sprite>& sprite)
{
    const std::scoped_lock lock(mutex_);
    std::erase_if(sprites_, [](const auto& entry) { return entry.second.expired(); });
    sprites_[++lastNumber_] = sprite;
    return QString("image://%1/%2").arg(Name).arg(lastNumber_);
}

std::shared_ptr<const Sprite> PictureProvider::Find(qulonglong number)
{
    const std::scoped_lock lock(mutex_);
    const auto entry = sprites_.find(number);
    return entry == sprites_.end() ? nullptr : entry->second.lock();
}

QImage PictureProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    const std::shared_ptr<const Sprite> sprite = Find(id.section('/', 0, 0).toULongLong());
    const std::shared_ptr<const Picture> pixels = sprite ? PixelsOf(*sprite) : nullptr;
    if (!pixels)
        return Blank({1, 1});

    const QImage image(pixels->rgba.data(), pixels->width, pixels->height, QImage::Format_RGBA8888);
    *size = image.size();
    if (const QString radius = id.section('/', 1); !radius.isEmpty() && !requestedSize.isEmpty())
        return CropAndRound(image, requestedSize, radius.toDouble() * requestedSize.width());

    // An opaque picture is drawn without blending, which halves its cost on software OpenGL.
    bool opaque = true;
    for (std::size_t alpha = 3; opaque && alpha < pixels->rgba.size(); alpha += 4)
        opaque = pixels->rgba[alpha] == 255;
    return image.convertToFormat(opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
}

} // namespace velmo
