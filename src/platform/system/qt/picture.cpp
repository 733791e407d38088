#include "platform/system/picture.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

namespace velmo {

namespace {

constexpr qint64 MaxPixels = 64'000'000;

/// Shares the picture's pixels.
QImage View(const Picture& picture)
{
    return {picture.rgba.data(), picture.width, picture.height, QImage::Format_RGBA8888};
}

Picture FromImage(QImage image)
{
    image.convertTo(QImage::Format_RGBA8888);
    return {image.width(), image.height(), Bytes(image.constBits(), image.constBits() + image.sizeInBytes())};
}

/// Only these two decoders ever see a file's bytes.
const char* FormatOf(ByteView file)
{
    if (AsText(file).starts_with("\x89PNG"))
        return "png";
    return AsText(file).starts_with("\xFF\xD8") ? "jpeg" : nullptr;
}

} // namespace

std::optional<Picture> DecodePicture(ByteView file, int maxEdge)
{
    const char* format = FormatOf(file);
    if (!format)
        return std::nullopt;
    QByteArray data = QByteArray::fromRawData(AsText(file).data(), std::ssize(file));
    QBuffer buffer(&data);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    reader.setAutoTransform(true);

    const QSize size = reader.size();
    if (size.isEmpty() || static_cast<qint64>(size.width()) * size.height() > MaxPixels)
        return std::nullopt;
    if (maxEdge > 0 && std::max(size.width(), size.height()) > maxEdge)
        reader.setScaledSize(size.scaled(maxEdge, maxEdge, Qt::KeepAspectRatio).expandedTo({1, 1}));

    QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    return FromImage(std::move(image));
}

Bytes EncodePng(const Picture& picture)
{
    QBuffer buffer;
    View(picture).save(&buffer, "png");
    return {buffer.data().begin(), buffer.data().end()};
}

Picture ResizePicture(const Picture& picture, int width, int height)
{
    return FromImage(View(picture).scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

} // namespace velmo
