/*
 * Measures, decodes, encodes and resizes pictures with Qt's image classes. Files go through
 * `PictureFile`, which picks the decoder by the first bytes and checks the stored size before any
 * pixels are decoded. Results pass through `FromImage`, which copies them into plain RGBA bytes.
 */
#include "platform/system/picture.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

namespace velmo {

namespace {

// At four bytes each, this many pixels take 256 MB; 8000 by 8000 just passes.
constexpr qint64 MaxPixels = 64'000'000;

/// Shares the picture's pixels.
QImage View(const Picture& picture)
{
    return {picture.rgba.data(), picture.width, picture.height, QImage::Format_RGBA8888};
}

Picture FromImage(QImage image)
{
    image.convertTo(QImage::Format_RGBA8888);
    // With four bytes a pixel Qt adds no padding to a row, so the block can be copied whole.
    return {image.width(), image.height(), Bytes(image.constBits(), image.constBits() + image.sizeInBytes())};
}

/// Only these two decoders ever see a file's bytes.
const char* FormatOf(ByteView file)
{
    if (AsText(file).starts_with("\x89PNG"))
        return "png";
    return AsText(file).starts_with("\xFF\xD8") ? "jpeg" : nullptr;
}

class PictureFile {
public:
    explicit PictureFile(ByteView file)
        : known_(FormatOf(file) != nullptr)
        , data_(QByteArray::fromRawData(AsText(file).data(), std::ssize(file)))
        , buffer_(&data_)
        , reader_(&buffer_, FormatOf(file))
    {
        reader_.setAutoDetectImageFormat(false);
        reader_.setAutoTransform(true);
    }

    /// As stored, before it is turned upright; empty for a file that is refused.
    QSize StoredSize() const
    {
        const QSize size = known_ ? reader_.size() : QSize();
        // Multiplied in 64 bits, since 50000 by 50000 would overflow an `int`. An unknown size is
        // -1 by -1, which passes here and counts as empty for the callers.
        return static_cast<qint64>(size.width()) * size.height() <= MaxPixels ? size : QSize();
    }

    QImageReader& Reader() { return reader_; }

private:
    bool known_;
    // The order matters: the buffer points to the data and the reader to the buffer.
    QByteArray data_;
    QBuffer buffer_;
    QImageReader reader_;
};

} // namespace

std::optional<PictureSize> MeasurePicture(ByteView file)
{
    PictureFile picture(file);
    QSize size = picture.StoredSize();
    if (size.isEmpty())
        return std::nullopt;
    // The flag is also part of a 270 degree turn. A photograph stored as 4000 by 3000 is then
    // given as 3000 by 4000.
    if (picture.Reader().transformation().testFlag(QImageIOHandler::TransformationRotate90))
        size.transpose();
    return PictureSize{size.width(), size.height()};
}

std::optional<Picture> DecodePicture(ByteView file, int maxEdge)
{
    PictureFile picture(file);
    const QSize size = picture.StoredSize();
    if (size.isEmpty())
        return std::nullopt;
    // With a `maxEdge` of 1000, 4000 by 3000 becomes 1000 by 750. For 5000 by 1 the height would
    // round down to 0, so it is raised to 1.
    if (maxEdge > 0 && std::max(size.width(), size.height()) > maxEdge)
        picture.Reader().setScaledSize(size.scaled(maxEdge, maxEdge, Qt::KeepAspectRatio).expandedTo({1, 1}));

    QImage image = picture.Reader().read();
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
