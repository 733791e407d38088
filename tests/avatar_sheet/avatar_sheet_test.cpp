/*
 * Has WriteAvatarSheet draw preset avatars into a picture and reads the result back from disk. A
 * sheet has a heading, then one row for each usable file with a label and 13 cells, and CellOf
 * cuts these out for comparison. The tests cover distinct shapes, unusable inputs, refused
 * outputs, and the format and permissions of the file.
 */
#include "platform/system/files.h"
#include "platform/system/picture.h"
#include "support/temporary_folder.h"
#include "tools/avatar_sheet.h"

#include <set>

#include <gmock/gmock.h>
#include <sys/stat.h>

namespace velmo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int Cell = 256;
constexpr int Heading = 36;

/// The pixels of one cell; column -1 is the label's, which is as wide as the space left of the 13 cells.
Bytes CellOf(const Picture& sheet, int row, int column)
{
    // The label has no constant of its own, so its width is what the 13 cells leave over. A sheet
    // 3568 pixels wide has 3568 - 3328 = 240 for it.
    const int labelWidth = sheet.width - 13 * Cell;
    const int left = column < 0 ? 0 : labelWidth + column * Cell;
    const int width = column < 0 ? labelWidth : Cell;
    Bytes pixels;
    for (int y = Heading + row * Cell; y < Heading + (row + 1) * Cell; ++y)
        std::copy_n(&sheet.rgba[4 * (y * sheet.width + left)], 4 * width, std::back_inserter(pixels));
    return pixels;
}

struct AvatarSheetTest : testing::Test {
    Picture Sheet(const Path& file) const { return DecodePicture(ReadFile(file)).value(); }

    const test::TemporaryFolder folder;
    // The tests use the first two presets through at(), so a folder with fewer makes them fail
    // with an exception.
    const std::vector<Path> presets = ResourceFiles("avatars");
};

TEST_F(AvatarSheetTest, EveryShapeOfAPresetGivesAPictureOfItsOwn)
{
    EXPECT_THAT(tools::WriteAvatarSheet(folder / "sheet.png", {presets.at(0)}), testing::IsEmpty());

    const Picture sheet = Sheet(folder / "sheet.png");
    // Equal cells fall together in a set, so 13 entries mean that no two shapes look alike.
    std::set<Bytes> cells;
    for (int column = 0; column < 13; ++column)
        cells.insert(CellOf(sheet, 0, column));
    EXPECT_EQ(cells.size(), 13U);
}

TEST_F(AvatarSheetTest, AnUnusableFileAmongGoodOnesIsNamedAndLeftOut)
{
    // The file read here is a temporary that lives until the end of this statement; a view of it
    // kept in a variable would point at freed memory.
    WriteFileAtomically(folder / "cut.vrm", ByteView(ReadFile(presets.at(0))).first(5000));
    const std::vector<std::string> skipped = tools::WriteAvatarSheet(
        folder / "sheet.png", {presets.at(0), folder / "cut.vrm", folder / "missing.vrm", presets.at(1)});
    // Skipped files are reported in the order given. They leave no gap, so the fourth file becomes
    // the second row and the height is 36 + 2 * 256 = 548.
    EXPECT_THAT(skipped, ElementsAre(HasSubstr("cut.vrm: "), HasSubstr("missing.vrm: ")));

    // Two rows, each with its file's name: labels that differ, and faces that differ.
    const Picture sheet = Sheet(folder / "sheet.png");
    EXPECT_EQ(sheet.height, Heading + 2 * Cell);
    EXPECT_NE(CellOf(sheet, 0, -1), CellOf(sheet, 1, -1));
    EXPECT_NE(CellOf(sheet, 0, 0), CellOf(sheet, 1, 0));
    const Bytes label = CellOf(sheet, 0, -1);
    EXPECT_TRUE(std::ranges::any_of(label, [](std::uint8_t channel) { return channel < 0x60; })) << "no text";
}

TEST_F(AvatarSheetTest, WithoutADrawableFileOrAKnownFormatNothingIsWritten)
{
    WriteFileAtomically(folder / "cut.vrm", ByteView(ReadFile(presets.at(0))).first(5000));
    // The first case has a good name and no usable avatar; the other two have a good avatar and a
    // wrong or lacking ending. Each thus has one cause, and none may leave a file behind.
    for (const auto& [output, avatars, message] :
         {std::tuple<Path, std::vector<Path>, const char*>{folder / "sheet.png", {folder / "cut.vrm"}, "no avatar"},
          {folder / "sheet.vrm", {presets.at(0)}, ".png"},
          {folder / "sheet", {presets.at(0)}, ".jpg"}}) {
        EXPECT_THAT([&] { tools::WriteAvatarSheet(output, avatars); },
                    testing::ThrowsMessage<FileError>(HasSubstr(message)));
        EXPECT_FALSE(std::filesystem::exists(output)) << output;
    }
}

TEST_F(AvatarSheetTest, ItsFormatFollowsItsNameAndItsModeTheUmask)
{
    // The umask can only be read by setting it. It belongs to the whole process, so the old value
    // is put back at the end.
    const mode_t before = umask(0);
    for (const auto& [name, magic, mask] :
         {std::tuple<const char*, std::string_view, mode_t>{"sheet.png", "\x89PNG", 022},
          {"sheet.JPG", "\xFF\xD8\xFF", 077},
          {"sheet.jpeg", "\xFF\xD8\xFF", 002}}) {
        umask(mask);
        tools::WriteAvatarSheet(folder / name, {presets.at(0)});
        EXPECT_TRUE(AsText(ReadFile(folder / name)).starts_with(magic)) << name;
        // Each mask takes its bits from 0666: 022 gives 0644, 077 gives 0600 and 002 gives 0664.
        EXPECT_EQ(std::filesystem::status(folder / name).permissions(),
                  static_cast<std::filesystem::perms>(0666 & ~mask))
            << name;
        EXPECT_EQ(Sheet(folder / name).width, 240 + 13 * Cell) << name;
    }
    umask(before);
}

} // namespace
} // namespace velmo
