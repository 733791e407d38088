/*
 * Turns published sprites into images for QML. Publish files a sprite under a new number, and
 * requestImage finds it by that number, gets its pixels, crops them to the requested shape and
 * rounds the corners if asked. The map and the counter are shared between threads, so Publish and
 * Find hold the mutex; decoding and drawing run outside it.
 */
#include "platform/view/picture_provider.h"

#include "platform/base/log.h"

#include <QPainter>

namespace velmo {

namespace {

std::shared_ptr<const Picture> PixelsOf(const Sprite& sprite, QSize wanted)
{
    if (sprite.Pixels())
        return sprite.Pixels();
    try {
        // A 4000 by 2000 sprite needs 200 by 100 to cover a wanted 100 by 100, so the longer edge
        // asked for is 200.
        const QSize covering = QSize(sprite.Width(), sprite.Height()).scaled(wanted, Qt::KeepAspectRatioByExpanding);
        const int edge = std::max(covering.width(), covering.height());
        if (std::optional<Picture> picture = DecodePicture(ReadFile(sprite.File()), edge))
            return std::make_shared<const Picture>(std::move(*picture));
        // Caught just below, so a failed decode is logged like a failed read.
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

QImage Crop(const QImage& image, QSize size)
{
    // For 100 by 100 out of 400 by 200 this is the middle 200 by 200. Extreme shapes still keep
    // one pixel.
    QRect middle({}, size.scaled(image.size(), Qt::KeepAspectRatio).expandedTo({1, 1}));
    middle.moveCenter(image.rect().center());
    return image.copy(middle & image.rect()).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage Round(const QImage& image, double radius)
{
    QImage rounded = Blank(image.size());
    QPainter painter(&rounded);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(image);
    painter.drawRoundedRect(rounded.rect(), radius, radius);
    return rounded;
}

bool IsOpaque(const Picture& picture)
{
    for (std::size_t alpha = 3; alpha < picture.rgba.size(); alpha += 4) {
        if (picture.rgba[alpha] != 255)
            return false;
    }
    return true;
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
    // Numbers are not reused, so a new picture has a new address and QML's image cache cannot
    // answer with the old one.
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
    const auto pixels = sprite && !requestedSize.isEmpty() ? PixelsOf(*sprite, requestedSize) : nullptr;
    if (!pixels)
        return Blank({1, 1});

    *size = requestedSize;
    // Borrows the pixels without copying them; they must live until Crop has copied its part.
    const QImage whole(pixels->rgba.data(), pixels->width, pixels->height, QImage::Format_RGBA8888);
    const QImage image = Crop(whole, requestedSize);
    if (const double radius = id.section('/', 1).toDouble(); radius > 0)
        return Round(image, radius * image.width());
    // An opaque picture is drawn without blending, which halves its cost on software OpenGL.
    return image.convertToFormat(IsOpaque(*pixels) ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
}

} // namespace velmo
