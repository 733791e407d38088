/*
 * Checks that preferences and files survive restarts, damage and failed writes, and that pictures
 * are measured, turned, shrunk or refused as they should be. The file tests work in a
 * TemporaryFolder, while the picture tests have Encode make their input in memory with Qt.
 */
#include "platform/scene/world.h"
#include "platform/system/picture.h"
#include "platform/system/preference_store.h"
#include "support/temporary_folder.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <gmock/gmock.h>

namespace velmo {
namespace {

TEST(Preferences, SurviveARestartAndADamagedFileGivesTheDefaults)
{
    const test::TemporaryFolder folder;
    const Path file = folder / "preferences.json";
    {
        // This store is gone before the next ones open the file, so their values come from the
        // disk.
        PreferenceStore preferences(file);
        preferences.SetInt("AvatarIndex", 3);
        preferences.SetString("NickName", "はな\"\n");
    }
    EXPECT_EQ(PreferenceStore(file).GetInt("AvatarIndex"), 3);
    EXPECT_EQ(PreferenceStore(file).GetString("NickName"), "はな\"\n");
    // A text read as a number counts as absent and gives the default.
    EXPECT_EQ(PreferenceStore(file).GetInt("NickName", 7), 7);

    World world;
    const World::Scope scope(world);
    std::string warning;
    world.log.write = [&](log::Level, std::string_view line) { warning = line; };
    // The text breaks off inside the second key. Even the complete first entry is then not used,
    // and the damaged file is kept under another name.
    WriteFileAtomically(file, AsBytes(R"({"AvatarIndex": 3, "Nick)"));
    EXPECT_EQ(PreferenceStore(file).GetInt("AvatarIndex", -1), -1);
    EXPECT_THAT(warning, testing::HasSubstr(file.string()));
    EXPECT_TRUE(std::filesystem::exists(folder / "preferences.json.damaged"));
}

TEST(Files, AFailedReplacementLeavesNothingBehind)
{
    const test::TemporaryFolder folder;
    // A folder that is not empty cannot be replaced by a file, which makes the write fail at its
    // last step.
    std::filesystem::create_directories(folder / "taken/inner");
    EXPECT_THROW(WriteFileAtomically(folder / "taken", AsBytes("text")), FileError);
    // The one entry is "taken" itself, so no temporary file remains.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.GetPath()), {}), 1);
}

Bytes Encode(const QImage& image, const char* format)
{
    QBuffer buffer;
    QImageWriter writer(&buffer, format);
    EXPECT_TRUE(writer.write(image));
    return {buffer.data().begin(), buffer.data().end()};
}

TEST(Pictures, APhotographIsTurnedUpright)
{
    QImage sideways(64, 32, QImage::Format_RGB32);
    sideways.fill(Qt::red);
    Bytes file = Encode(sideways, "jpeg");
    // An Exif segment whose only entry says: turn by 90 degrees.
    const Bytes exif{0xFF, 0xE1, 0, 34, 'E', 'x', 'i', 'f', 0, 0, 'M', 'M', 0, 42, 0, 0, 0, 8,
                     0,    1,    1, 18, 0,   3,   0,   0,   0, 1, 0,   6,   0, 0,  0, 0, 0, 0};
    // The segment goes behind the two bytes of the marker that starts every JPEG file.
    file.insert(file.begin() + 2, exif.begin(), exif.end());

    // The 64 by 32 picture stands upright as 32 by 64, and a longest side of 16 makes that 8 by
    // 16.
    EXPECT_EQ(MeasurePicture(file)->height, 64);
    const Picture shrunk = DecodePicture(file, 16).value();
    EXPECT_EQ(std::pair(shrunk.width, shrunk.height), std::pair(8, 16));
}

TEST(Pictures, OtherFormatsAndHugePicturesAreRefused)
{
    // These are 64,008,000 pixels, at one bit each to keep the test small. The 8 by 8 cut-outs
    // show that size refuses the first picture and format the BMP.
    QImage huge(8001, 8000, QImage::Format_Mono);
    huge.fill(0);
    EXPECT_FALSE(DecodePicture(Encode(huge, "png")));
    EXPECT_TRUE(DecodePicture(Encode(huge.copy(0, 0, 8, 8), "png")));
    EXPECT_FALSE(DecodePicture(Encode(huge.copy(0, 0, 8, 8), "bmp")));
    EXPECT_FALSE(DecodePicture({}));
}

} // namespace
} // namespace velmo
