#include "platform/system/files.h"
#include "platform/system/picture.h"
#include "support/temporary_folder.h"
#include "tools/avatar_sheet.h"

#include <set>

#include <gmock/gmock.h>

namespace velmo {
namespace {

constexpr int Cell = 256;

/// The pixels of one cell of the sheet's last row.
Bytes CellOf(const Picture& sheet, int column)
{
    Bytes pixels;
    for (int y = sheet.height - Cell; y < sheet.height; ++y)
        std::copy_n(&sheet.rgba[4 * (y * sheet.width + column * Cell)], 4 * Cell, std::back_inserter(pixels));
    return pixels;
}

TEST(AvatarSheetTest, EveryShapeOfAPresetGivesAPictureOfItsOwn)
{
    const test::TemporaryFolder folder;
    tools::WriteAvatarSheet(folder / "sheet.png", {ResourceFiles("avatars").at(0)});

    const Picture sheet = DecodePicture(ReadFile(folder / "sheet.png")).value();
    std::set<Bytes> cells;
    for (int column = 0; column < sheet.width / Cell; ++column)
        cells.insert(CellOf(sheet, column));
    EXPECT_EQ(cells.size(), 13U);
}

TEST(AvatarSheetTest, ADamagedFileIsNamedAndNothingIsWritten)
{
    const test::TemporaryFolder folder;
    const Path sound = ResourceFiles("avatars").at(0);
    WriteFileAtomically(folder / "cut.vrm", ByteView(ReadFile(sound)).first(5000));

    EXPECT_THAT(
        [&] {
            tools::WriteAvatarSheet(folder / "sheet.png", {sound, folder / "cut.vrm"});
        },
        testing::ThrowsMessage<FileError>(testing::HasSubstr("cut.vrm")));
    EXPECT_FALSE(std::filesystem::exists(folder / "sheet.png"));
}

} // namespace
} // namespace velmo
