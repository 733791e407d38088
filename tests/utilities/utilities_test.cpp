/*
 * Checks the address masking directly against a regular expression, and runs the mask-addresses
 * and copy-image tools on files in temporary folders. The tool runs compare exit code, message and
 * the bytes written.
 */
#include "core/utilities/ip_address_replace_in_serverlog.h"
#include "platform/base/random.h"
#include "support/temporary_folder.h"
#include "support/tool_run.h"

#include <regex>

#include <gmock/gmock.h>

namespace velmo::test {
namespace {

using namespace std::string_literals;

TEST(MaskAddresses, AgreesWithTheRegularExpression)
{
    // Any one to three digits count, so 999 is accepted. The boundaries exclude addresses that
    // touch a letter, a digit or an underscore.
    const std::regex address(R"(\b(?:[0-9]{1,3}\.){3}[0-9]{1,3}\b)");
    // Joined pieces give the awkward cases: "56" and "4" can form numbers of more than three
    // digits, "a" and "_" spoil a boundary, and ":" leaves it intact.
    const std::array pieces{"1.", "22.", "999.", "0.", "4", "56", ".", " ", "a", "_", ":"};
    Random random(1);
    int masked = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        for (int i = random.Below(14); i > 0; --i)
            text += pieces[random.Below(pieces.size())];
        ASSERT_EQ(MaskAddresses(text), std::regex_replace(text, address, "[IPADDRESS]")) << text;
        masked += MaskAddresses(text) != text;
    }
    // Without enough texts that hold an address, the agreement above would say little.
    EXPECT_GT(masked, 50);
}

TEST(MaskAddresses, KeepsEveryOtherByteOfAHundredMegabyteLog)
{
    // The s suffix keeps the zero byte, where a plain literal would end the string. The version
    // has only three numbers and must survive.
    const std::string filler = "\xFF\xFE\0\x82\xA0 v1.2.3\r\n"s + std::string(1000, '-');
    std::string log;
    std::string expected;
    while (log.size() < 100'000'000) {
        log += filler + "接続元192.168.0.1:80";
        expected += filler + "接続元[IPADDRESS]:80";
    }
    const TemporaryFolder folder;
    WriteFileAtomically(folder / "server.log", AsBytes(log));

    const Path copy = folder / "server_IpReplaced.log";
    ExpectToolRun({"mask-addresses", folder / "server.log"}, 0, "Replaced content saved to: " + copy.string());
    // Compared inside EXPECT_TRUE so that a failure does not print a hundred megabytes.
    EXPECT_TRUE(AsText(ReadFile(copy)) == expected);
}

TEST(MaskAddresses, FailsWithTheReason)
{
    const TemporaryFolder folder;
    ExpectToolRun({"mask-addresses", folder / "log"}, 1, "Failed to read the file: ");
    WriteFileAtomically(folder / "log", {});
    // A directory under the output's name makes the write fail while the input can still be read.
    std::filesystem::create_directory(folder / "log_IpReplaced");
    ExpectToolRun({"mask-addresses", folder / "log"}, 1, "Failed to write to the file: ");
}

TEST(CopyImage, CopiesTheBytesOrFailsWithTheReason)
{
    const TemporaryFolder folder;
    const Path image = folder / "photo.jpg";
    ExpectToolRun({"copy-image", image, folder.GetPath()}, 1, "Image file not found at path: " + image.string());
    WriteFileAtomically(image, {});
    ExpectToolRun({"copy-image", image, folder.GetPath()}, 1, "No image bytes cached.");

    // The zero and the newline would show any handling of the image as text.
    const Bytes content{0xFF, 0xD8, 0, '\n'};
    WriteFileAtomically(image, content);
    ExpectToolRun({"copy-image", image, folder / "absent"}, 1, "Failed to save image: ");
    ExpectToolRun({"copy-image", image, folder.GetPath()}, 0, "Saved image at path: ");
    // The output name is fixed and the bytes are unchanged, so a .jpg is not converted despite the
    // new ending.
    EXPECT_EQ(ReadFile(folder / "outputImage.png"), content);
}

} // namespace
} // namespace velmo::test
