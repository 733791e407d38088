/*
 * Checks how the host's background gets to the others in the room, either as the index of a preset
 * or as an image file sent in chunks, and what stays when a transfer goes wrong. For a file, the
 * host enters with its picture first and is apps[0], and the users who come later receive it.
 * Whether it arrived is judged by the pixels, and its progress by the bars on both sides. A last
 * test covers the shrinking of images above the size limit, without a room.
 */
#include "presence/presence_fixture.h"
#include "room/sync/image_shrinking.h"
#include "room/sync/velmo_background_manager.h"
#include "room/sync/velmo_image_sharing_manager.h"
#include "room/sync/velmo_sync_background_manager.h"
#include "ui/image_sharing/image_sharing_ui.h"

#include <random>

namespace velmo::test {
namespace {

// Random colours hardly compress, so the size of the PNG can be told from the picture: 100 by 70
// pixels have 21,000 colour bytes, which takes three chunks of 9000. The generator has its default
// seed, so each run gets the same picture.
Picture Noise(int width, int height)
{
    Picture picture{width, height, Bytes(static_cast<std::size_t>(width) * height * 4, 255)};
    std::minstd_rand random;
    for (std::size_t i = 0; i < picture.rgba.size(); ++i) {
        // Every fourth byte is the alpha value and stays at 255, which keeps the picture opaque.
        if (i % 4 != 3)
            picture.rgba[i] = static_cast<std::uint8_t>(random() >> 8);
    }
    return picture;
}

Sprite Background(SimulatedApp& app)
{
    return app.Get<VelmoBackgroundManager>().BackgroundImage().sprite;
}

std::vector<std::string> Bars(SimulatedApp& app)
{
    std::vector<std::string> captions;
    for (const auto& bar : app.Object("TransferBars").GetComponentsInChildren<ImageSharingUI>())
        captions.push_back(bar->label->text);
    return captions;
}

class SharedBackground : public PresenceFixture {
protected:
    /// The counselor enters with a picture that takes three chunks.
    void HostWithOwnPicture()
    {
        SimulatedApp& host = sim.Launch();
        host.chosenFile = folder / "picture.png";
        WriteFileAtomically(host.chosenFile, file);
        host.LogIn("counselor@example.com");
        host.Click("DecideButton");
        sim.Step();
        host.Click("AddFileButton");
        // The added picture has to be the current background before the next click decides it.
        ASSERT_TRUE(sim.RunUntil([&] { return host.Get<VelmoBackgroundManager>().UsingLocalFile(); }));
        host.Click("DecideButton");
        sim.Step();
        Enter(host, "counselor");
    }

    bool ShowsPicture(SimulatedApp& app) const
    {
        // A background without pixels counts as a different picture. The size is not compared,
        // just the bytes.
        return Background(app).Pixels() && Background(app).Pixels()->rgba == picture.rgba;
    }

    TemporaryFolder folder;
    // Has to be declared before file, which is encoded from it, because members are initialised in
    // this order.
    const Picture picture = Noise(100, 70);
    const Bytes file = EncodePng(picture);
};

TEST_F(SharedBackground, OnlyTheNewcomerTakesTheHostsPreset)
{
    const auto index = [&](std::size_t user) { return apps[user]->Get<VelmoBackgroundManager>().Index(); };
    FillRoom(2);
    apps[0]->Get<VelmoBackgroundManager>().UpdateBackground(4);
    // UpdateBackground changed the host's own view alone. The third user picks up preset 4 on
    // entering, while the second, who was there before, stays at 0.
    FillRoom(3);
    EXPECT_EQ(index(2), 4);
    EXPECT_EQ(index(1), 0);

    // A client's attempt is logged in its own application and changes nothing. The same call by
    // the host reaches everybody.
    Player(*apps[1], "client1").SyncBackground()->SetBackgroundByHost(1);
    EXPECT_THAT(apps[1]->errors, ElementsAre(testing::HasSubstr("Only the host can set the background.")));
    Player(*apps[0], "counselor").SyncBackground()->SetBackgroundByHost(2);
    sim.Step(3);
    EXPECT_THAT((std::array{index(0), index(1), index(2)}), testing::Each(2));
}

TEST_F(SharedBackground, AFileReachesEachNewcomerWithABarOnBothSides)
{
    HostWithOwnPicture();
    std::vector<float> sent;
    const Referable listener;
    apps[0]->Get<VelmoBackgroundManager>().OnImageSend.Subscribe(
        &listener, [&](const std::string&, float progress) { sent.push_back(progress); });

    for (std::size_t user = 1; user < 4; ++user) {
        sent.clear();
        // FillRoom would run the settling time, and the bars would be gone before they could be
        // checked.
        SimulatedApp& newcomer = EnterRoom(sim, names[user]);
        EXPECT_FALSE(ShowsPicture(newcomer));
        EXPECT_THAT(Bars(*apps[0]), ElementsAre("背景画像を送信中"));
        EXPECT_THAT(Bars(newcomer), ElementsAre("背景画像を受信中"));
        sim.Run(SettlingTime);
        EXPECT_TRUE(ShowsPicture(newcomer));
        EXPECT_THAT(Bars(*apps[0]), IsEmpty());
        EXPECT_THAT(Bars(newcomer), IsEmpty());
        EXPECT_THAT(newcomer.errors, IsEmpty());

        // One transfer for each player object that was there before.
        const float chunk = 9000.0F / static_cast<float>(file.size());
        // Three chunks give the steps 0, one chunk, two chunks and 1. The third newcomer finds
        // three players, so each step is counted three times.
        for (const float progress : {0.0F, chunk, 2 * chunk, 1.0F})
            EXPECT_EQ(std::ranges::count(sent, progress), user);
    }
}

TEST_F(SharedBackground, AFileThatHasGoneIsLoggedAndTheNewcomerStillGetsIn)
{
    HostWithOwnPicture();
    // This is the host's stored copy, not the file that was chosen. It goes after the host has
    // entered, so the sending is what fails.
    std::filesystem::remove(Background(*apps[0]).File());
    FillRoom(2);
    EXPECT_FALSE(apps[0]->errors.empty());
    // The newcomer is left with a preset, which is a JPEG, whereas the host's picture is a PNG.
    EXPECT_TRUE(Background(*apps[1]).File().string().ends_with(".jpg"));
}

TEST_F(SharedBackground, ABadTransferLeavesTheOldBackground)
{
    FillRoom(2);
    const Sprite old = Background(*apps[1]);
    const int size = static_cast<int>(file.size());
    // Each case has a part of the expected error, the announced size and the bytes sent. The sizes
    // miss the allowed range or the real length by one at either end, and the last two have the
    // right length but hold no picture.
    const std::tuple<const char*, int, Bytes> transfers[]{
        {"out of range", -1, file},          {"out of range", VelmoImageSharingManager::LargestTransfer + 1, file},
        {"more bytes", size - 1, file},      {"fewer bytes", size + 1, file},
        {"no picture", 100, Bytes(100, 42)}, {"no picture", 0, {}},
    };
    VelmoImageSharingManager& sender = *Player(*apps[0], "counselor").ImageSharing();
    for (const auto& [reason, total, bytes] : transfers) {
        apps[0]->Enter();
        sender.RpcStartImageBytes(total);
        sender.RpcReceiveImageBytes(bytes);
        sender.RpcEndOfImageBytes();
        sim.Step(3);
        // Taking the list out empties it for the next case. There must be exactly one error,
        // although the remaining messages of a refused transfer still arrive.
        EXPECT_THAT(std::exchange(apps[1]->errors, {}), ElementsAre(testing::HasSubstr(reason)));
        EXPECT_EQ(Background(*apps[1]), old);
    }

    // One that never ends leaves nothing behind for the next.
    apps[0]->Enter();
    sender.RpcStartImageBytes(size);
    // If these 100 bytes were kept, the next transfer would come out 100 bytes too long.
    sender.RpcReceiveImageBytes(Bytes(100, 42));
    sender.originalImagePath = folder / "picture.png";
    WriteFileAtomically(sender.originalImagePath, file);
    sender.StartImageSharingToAllPlayers();
    sim.Run(1);
    EXPECT_TRUE(ShowsPicture(*apps[1]));
}

TEST(ImageShrinking, BeginsAboveTenMebibytesAndEndsBelow)
{
    World world;
    const World::Scope scope(world);
    // At the limit the bytes come back without being decoded, so zeros will do. One byte more has
    // to be decoded for shrinking, and that fails.
    EXPECT_EQ(ResizeImageToMaxSize(Bytes(MAX_IMAGE_SIZE)).size(), MAX_IMAGE_SIZE);
    EXPECT_THROW(ResizeImageToMaxSize(Bytes(MAX_IMAGE_SIZE + 1)), std::runtime_error);

    // 2400 by 1500 pixels have 10,800,000 colour bytes, just above the 10,485,760 of ten
    // mebibytes.
    const Bytes large = EncodePng(Noise(2400, 1500));
    ASSERT_GT(large.size(), MAX_IMAGE_SIZE);
    const Bytes shrunk = ResizeImageToMaxSize(large);
    EXPECT_LE(shrunk.size(), MAX_IMAGE_SIZE);
    const PictureSize size = MeasurePicture(shrunk).value();
    // An image slightly over the limit must lose little of its width, and 2400 to 1500 has to stay
    // 1.6.
    EXPECT_GT(size.width, 2000);
    EXPECT_NEAR(static_cast<double>(size.width) / size.height, 1.6, 0.01);
}

} // namespace
} // namespace velmo::test
