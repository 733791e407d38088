#include "platform/vision/capture/frame_conversion.h"

#include <array>

#include <QImage>
#include <QScopeGuard>

namespace velmo::vision {

namespace {

using Rgb = std::array<int, 3>;

constexpr int MinEdge = 2;

/// Where one of Y, U and V lies: its plane, the first sample's byte and the bytes from one sample to the next.
struct Channel {
    int plane, first, step;
};

struct YuvLayout {
    QVideoFrameFormat::PixelFormat format;
    Channel y, u, v;
    /// Colour is sampled in every second column, and in every `colourRows`th row.
    int colourRows;
    /// Samples of more than 8 bits take two bytes; this many low bits are dropped.
    int extraBits = 0;
};

constexpr YuvLayout YuvLayouts[] = {
    {QVideoFrameFormat::Format_YUV420P, {0, 0, 1}, {1, 0, 1}, {2, 0, 1}, 2},
    {QVideoFrameFormat::Format_YUV422P, {0, 0, 1}, {1, 0, 1}, {2, 0, 1}, 1},
    {QVideoFrameFormat::Format_YV12, {0, 0, 1}, {2, 0, 1}, {1, 0, 1}, 2},
    {QVideoFrameFormat::Format_NV12, {0, 0, 1}, {1, 0, 2}, {1, 1, 2}, 2},
    {QVideoFrameFormat::Format_NV21, {0, 0, 1}, {1, 1, 2}, {1, 0, 2}, 2},
    {QVideoFrameFormat::Format_YUYV, {0, 0, 2}, {0, 1, 4}, {0, 3, 4}, 1},
    {QVideoFrameFormat::Format_UYVY, {0, 1, 2}, {0, 0, 4}, {0, 2, 4}, 1},
    {QVideoFrameFormat::Format_YUV420P10, {0, 0, 2}, {1, 0, 2}, {2, 0, 2}, 2, 2},
    {QVideoFrameFormat::Format_P010, {0, 0, 2}, {1, 0, 4}, {1, 2, 4}, 2, 8},
    {QVideoFrameFormat::Format_P016, {0, 0, 2}, {1, 0, 4}, {1, 2, 4}, 2, 8},
};

/// Reads one channel of a mapped frame. Cameras and Qt round the colour planes of an odd size up or down, so a place
/// beyond the plane's last row or column reads that row or column.
class Sampler {
public:
    Sampler(const QVideoFrame& frame, Channel channel, int extraBits)
        : step_(channel.step)
        , stride_(frame.bytesPerLine(channel.plane))
        , extraBits_(extraBits)
    {
        const std::ptrdiff_t sampleBytes = extraBits == 0 ? 1 : 2;
        if (frame.bits(channel.plane) && stride_ >= channel.first + sampleBytes) {
            first_ = frame.bits(channel.plane) + channel.first;
            lastRow_ = static_cast<int>(frame.mappedBytes(channel.plane) / stride_) - 1;
            lastColumn_ = static_cast<int>((stride_ - channel.first - sampleBytes) / step_);
        }
    }

    /// Whether every place of a picture of this size lies in the plane.
    bool Covers(QSize size) const { return lastColumn_ >= size.width() - 1 && lastRow_ >= size.height() - 1; }
    bool IsEmpty() const { return !Covers({1, 1}); }

    int operator()(int x, int y) const
    {
        const uchar* sample = first_ + std::min(y, lastRow_) * stride_ + std::min(x, lastColumn_) * step_;
        return extraBits_ == 0 ? sample[0] : (sample[0] | sample[1] << 8) >> extraBits_;
    }

private:
    const uchar* first_ = nullptr;
    std::ptrdiff_t step_;
    std::ptrdiff_t stride_;
    int extraBits_;
    int lastRow_ = -1;
    int lastColumn_ = -1;
};

/// BT.601 with video levels, which is near enough for a preview.
Rgb ToRgb(int y, int u, int v)
{
    const int light = 298 * (y - 16);
    return {(light + 409 * (v - 128)) / 256, (light - 100 * (u - 128) - 208 * (v - 128)) / 256,
            (light + 516 * (u - 128)) / 256};
}

template <class Brightness, class Colour>
Frame Gather(QSize size, int previewEdge, Brightness brightness, Colour colour)
{
    Frame frame{.image = {size.width(), size.height(), Bytes(static_cast<std::size_t>(size.width()) * size.height())},
                .preview = {previewEdge, previewEdge}};
    std::uint8_t* pixel = frame.image.pixels.data();
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            *pixel++ = static_cast<std::uint8_t>(brightness(x, y));
    }

    const int square = std::min(size.width(), size.height());
    const auto place = [&](int index, int length) { return (length - square) / 2 + index * square / previewEdge; };
    for (int y = 0; y < previewEdge; ++y) {
        for (int x = 0; x < previewEdge; ++x) {
            for (const int level : colour(place(x, size.width()), place(y, size.height())))
                frame.preview.rgba.push_back(static_cast<std::uint8_t>(std::clamp(level, 0, 255)));
            frame.preview.rgba.push_back(255);
        }
    }
    return frame;
}

std::optional<Frame> FromYuv(const QVideoFrame& source, const YuvLayout& layout, int previewEdge)
{
    const Sampler luma(source, layout.y, layout.extraBits);
    const Sampler u(source, layout.u, layout.extraBits);
    const Sampler v(source, layout.v, layout.extraBits);
    if (!luma.Covers(source.size()) || u.IsEmpty() || v.IsEmpty())
        return std::nullopt;
    return Gather(source.size(), previewEdge, luma, [&](int x, int y) {
        return ToRgb(luma(x, y), u(x / 2, y / layout.colourRows), v(x / 2, y / layout.colourRows));
    });
}

QImage ToImage(const QVideoFrame& source)
{
    if (source.pixelFormat() == QVideoFrameFormat::Format_Jpeg)
        return QImage::fromData(source.bits(0), source.mappedBytes(0), "jpeg");
    const QImage::Format format = QVideoFrameFormat::imageFormatFromPixelFormat(source.pixelFormat());
    if (format == QImage::Format_Invalid || !source.bits(0)
        || source.mappedBytes(0) < static_cast<qsizetype>(source.bytesPerLine(0)) * source.height())
        return {};
    return {source.bits(0), source.width(), source.height(), source.bytesPerLine(0), format};
}

} // namespace

std::optional<Frame> ConvertFrame(QVideoFrame source, int previewEdge)
{
    // Qt divides by half the height when it maps a planar frame of its own.
    if (source.width() < MinEdge || source.height() < MinEdge || !source.map(QVideoFrame::ReadOnly))
        return std::nullopt;
    const auto unmap = qScopeGuard([&] { source.unmap(); });

    const YuvLayout* layout = std::ranges::find(YuvLayouts, source.pixelFormat(), &YuvLayout::format);
    if (layout != std::end(YuvLayouts))
        return FromYuv(source, *layout, previewEdge);

    const QImage image = ToImage(source).convertToFormat(QImage::Format_RGB32);
    if (image.isNull())
        return std::nullopt;
    const auto at = [pixels = reinterpret_cast<const QRgb*>(image.constBits()),
                     stride = image.bytesPerLine() / sizeof(QRgb)](int x, int y) { return pixels[y * stride + x]; };
    return Gather(
        image.size(), previewEdge, [&](int x, int y) { return qGray(at(x, y)); },
        [&](int x, int y) {
            return Rgb{qRed(at(x, y)), qGreen(at(x, y)), qBlue(at(x, y))};
        });
}

} // namespace velmo::vision
