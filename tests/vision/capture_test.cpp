/*
 * Tests the way from a camera to a converted picture without any camera. Camera nodes are faked as
 * files in a temporary folder, and frames are built in memory with known bytes. The frames then go
 * through a mailbox or straight into the conversion, and the tests compare pixels, the choice of a
 * mode and the causes of errors.
 */
#include "platform/vision/cameras/system_camera_list.h"
#include "platform/vision/capture/capture_mode.h"
#include "platform/vision/capture/frame_conversion.h"
#include "platform/vision/capture/frame_mailbox.h"
#include "support/temporary_folder.h"

#include <fstream>

#include <gmock/gmock.h>

namespace velmo::test {
namespace {

using namespace vision;
using enum CaptureError::Cause;
using testing::ElementsAre;

/// A picture of 4 x 2 pixels. Every row of a plane is the given one.
QVideoFrame MakeFrame(QVideoFrameFormat::PixelFormat format, const std::vector<Bytes>& rows)
{
    // Rows are placed by the frame's own line length, which may exceed the given bytes; the
    // padding stays unset. Stepping through the mapped bytes also suits chroma planes that have a
    // single row, as in YUV420P.
    QVideoFrame frame(QVideoFrameFormat({4, 2}, format));
    frame.map(QVideoFrame::WriteOnly);
    for (int plane = 0; plane < frame.planeCount(); ++plane) {
        for (int start = 0; start < frame.mappedBytes(plane); start += frame.bytesPerLine(plane))
            std::ranges::copy(rows.at(plane), frame.bits(plane) + start);
    }
    frame.unmap();
    return frame;
}

// The level serves as a mark by which a test recognises which frame it got back.
QVideoFrame Gray(std::uint8_t level)
{
    return MakeFrame(QVideoFrameFormat::Format_Y8, {Bytes(4, level)});
}

auto FailsWith(CaptureError::Cause cause)
{
    return testing::Throws<CaptureError>(testing::Field(&CaptureError::cause, cause));
}

// The two errors tell apart a failure before the first frame and one after it.
struct Mailbox : FrameMailbox {
    Mailbox()
        : FrameMailbox(2, {CameraUnusable, ""}, {CameraLost, ""})
    {
    }
};

TEST(CameraList, NamesEachUsableCameraOnceInTheOrderOfItsNode)
{
    const TemporaryFolder temporary;
    const Path folder = temporary.GetPath();
    const auto add = [&](const char* node, const char* name, int index, bool present = true) {
        create_directories(folder / "register" / node);
        std::ofstream(folder / "register" / node / "name") << name << '\n';
        std::ofstream(folder / "register" / node / "index") << index << '\n';
        if (present)
            std::ofstream(folder / node).close();
    };
    // Made while the folders are still missing, so the later result shows that `Names` looks again
    // at each call.
    const SystemCameraList cameras(folder / "register", folder);
    EXPECT_THAT(cameras.Names(), ElementsAre());

    // Added first but expected last: nodes go by number, whereas as text "video10" would come
    // before "video2".
    add("video10", "USB カメラ", 0);
    add("video2", "Built-in", 0);
    // Not expected in the list: this node repeats the name of video2 and has index 1 instead of 0.
    // The two after it drop out for having no node in the folder and for not being a video node.
    add("video3", "Built-in", 1);
    add("video4", "Hidden from this container", 0, false);
    add("radio0", "Tuner", 0);
    EXPECT_THAT(cameras.Names(), ElementsAre("Built-in", "USB カメラ"));
}

TEST(Capture, ChoosesTheNamedModeOrTheNearest)
{
    const CaptureMode modes[] = {{1280, 720, 10, 10}, {640, 480, 5, 30}, {1280, 720, 5, 30}};
    // An empty wish picks 640 x 480. A wish for 1920 x 1080 leaves two modes of 1280 x 720 equally
    // near, and the one ending in 30 beats the one ending in 10, though it stands later.
    EXPECT_EQ(ChooseMode(modes, {}), 1);
    EXPECT_EQ(ChooseMode(modes, {.width = 1920, .height = 1080}), 2);
    EXPECT_EQ(ChooseMode(modes, {.mode = 0}), 0);
    // The indices just outside 0 to 2. A mode named by index has to exist; there is no falling
    // back to a near one.
    for (const int missing : {-1, 3})
        EXPECT_THAT([&] { ChooseMode(modes, {.mode = missing}); }, FailsWith(NoSuchMode));
}

// The YUV frames hold the same picture in different layouts: brightness 70 to 100 with colour 90
// and 240. YUYV interleaves them as 70, 90, 80, 240, and P010 keeps each value in the high byte of
// a 16-bit sample, hence the zeros in front.
TEST(Capture, ReadsThePixelFormatsOfCameras)
{
    // Reds of rising brightness.
    const QVideoFrame frames[] = {
        MakeFrame(QVideoFrameFormat::Format_YUV420P, {{70, 80, 90, 100}, {90, 90}, {240, 240}}),
        MakeFrame(QVideoFrameFormat::Format_NV12, {{70, 80, 90, 100}, {90, 240, 90, 240}}),
        MakeFrame(QVideoFrameFormat::Format_YUYV, {{70, 90, 80, 240, 90, 90, 100, 240}}),
        MakeFrame(QVideoFrameFormat::Format_UYVY, {{90, 70, 240, 80, 90, 90, 240, 100}}),
        MakeFrame(QVideoFrameFormat::Format_P010, {{0, 70, 0, 80, 0, 90, 0, 100}, {0, 90, 0, 240, 0, 90, 0, 240}}),
        MakeFrame(QVideoFrameFormat::Format_BGRX8888, {{0, 0, 204, 0, 0, 0, 233, 0, 4, 4, 255, 0, 19, 19, 255, 0}}),
    };
    for (const QVideoFrame& source : frames) {
        SCOPED_TRACE(source.pixelFormat());
        Mailbox mailbox;
        mailbox.Put(source);
        const Frame frame = mailbox.Take({}).value();
        // Brightness must come through unchanged, and the BGRX frame must be turned into the same
        // levels.
        EXPECT_THAT(frame.image.pixels, ElementsAre(70, 80, 90, 100, 70, 80, 90, 100));
        // Sixteen bytes are four RGBA pixels. This has to hold before the first pixel is read
        // below, which must be clearly red.
        ASSERT_EQ(frame.preview.rgba.size(), 16);
        EXPECT_GT(frame.preview.rgba[0], 220);
        EXPECT_LT(frame.preview.rgba[1] + frame.preview.rgba[2], 20);
    }
}

TEST(Capture, ReadsFramesOfOddSizesWithinTheirPlanesAndRefusesSlivers)
{
    using enum QVideoFrameFormat::PixelFormat;
    // One brightness and one colour everywhere; a sample from beyond a plane shows as another colour.
    const auto fill = [](QVideoFrame& frame) {
        frame.map(QVideoFrame::WriteOnly);
        // In a packed format brightness and colour share one plane, so one value for all bytes is
        // the simple way to an even picture. Separate planes get a value each. YV12 has its colour
        // planes swapped and shows another colour, which does not matter as only evenness is
        // checked.
        const bool packed = frame.planeCount() == 1;
        for (int plane = 0; plane < frame.planeCount(); ++plane)
            std::fill_n(frame.bits(plane), frame.mappedBytes(plane), packed ? 128 : std::array{70, 90, 240}[plane]);
        frame.unmap();
    };
    for (const auto format : {Format_YUV420P, Format_YUV422P, Format_YV12, Format_NV12, Format_YUYV, Format_P010}) {
        // Odd sides make halved colour planes round up: a width of 3 needs 2 colour samples, and
        // 33 x 17 needs 17 x 9.
        for (const QSize size : {QSize(3, 3), QSize(5, 2), QSize(33, 17)}) {
            SCOPED_TRACE(testing::Message() << format << " " << size.width() << " x " << size.height());
            QVideoFrame source(QVideoFrameFormat(size, format));
            fill(source);
            const int edge = std::min(size.width(), size.height());
            const std::optional<Frame> frame = ConvertFrame(source, edge);
            ASSERT_TRUE(frame);
            EXPECT_EQ(frame->image.pixels.size(), size.width() * size.height());
            EXPECT_THAT(frame->image.pixels, testing::Each(frame->image.pixels[0]));
            const std::span rgba = frame->preview.rgba;
            for (std::size_t i = 4; i < rgba.size(); i += 4)
                ASSERT_TRUE(std::ranges::equal(rgba.subspan(i, 4), rgba.first(4))) << "at pixel " << i / 4;
        }
    }
    // One side of a single pixel is enough to be refused. The frames are not filled, as the size
    // alone decides.
    for (const QSize size : {QSize(1, 1), QSize(4, 1), QSize(1, 4)}) {
        QVideoFrame sliver(QVideoFrameFormat(size, Format_YUV420P));
        EXPECT_FALSE(ConvertFrame(sliver, 0));
    }
}

TEST(Capture, GivesOnlyTheNewestFrameAndTellsAnEndFromAFailure)
{
    Mailbox video;
    // The second frame replaces the first. `End` leaves it waiting, so it can still be taken, and
    // only the next `Take` comes back empty.
    video.Put(Gray(1));
    video.Put(Gray(2));
    video.End();
    EXPECT_EQ(video.Take({}).value().image.pixels[0], 2);
    EXPECT_FALSE(video.Take({}));

    Mailbox busy;
    busy.Fail();
    EXPECT_THAT([&] { busy.Take({}); }, FailsWith(CameraUnusable));

    // The frame put before the failure is still handed out; the error follows on the next `Take`,
    // now as a lost camera.
    Mailbox unplugged;
    unplugged.Put(Gray(1));
    unplugged.Fail();
    EXPECT_TRUE(unplugged.Take({}));
    EXPECT_THAT([&] { unplugged.Take({}); }, FailsWith(CameraLost));
}

} // namespace
} // namespace velmo::test
