/*
 * Takes the `expressions` tool through recording, training and showing, then gives the trained
 * file to the application's desktop tracking and checks the avatar's face. Frames come from a
 * background thread over real UDP, so both the tool and the tracking receive them in real time.
 * The failure test runs the same commands on absent or unusable input and checks the exit code,
 * the reason and the files left behind.
 */
#include "expression/recognizer_fixture.h"
#include "fake_tracker/fake_tracker.h"
#include "fake_tracker/fixed_camera_list.h"
#include "fake_tracker/loopback.h"
#include "platform/avatar/build_avatar.h"
#include "platform/system/app_info.h"
#include "platform/system/preference_store.h"
#include "support/temporary_folder.h"
#include "support/tool_run.h"
#include "test_avatar/test_avatar.h"
#include "tracking/desktop/desktop_tracking.h"

#include <regex>

namespace velmo::test {
namespace {

using testing::HasSubstr;

/// Sends the frames of one expression over real UDP for as long as it lives, as a tracker would.
std::jthread Track(int port, int label)
{
    // Destroying the jthread requests the stop and joins, so the frames end with the scope that
    // holds it.
    return std::jthread([port, label](const std::stop_token& stop) {
        for (int number = 0; !stop.stop_requested(); ++number) {
            MiensoData face = FaceOf(StoredSample(label, number));
            // The sample values repeat every 31 numbers, as 7 * number is taken modulo 31. The
            // running clock gives repeated faces new times.
            face.time = std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
            SendOverLoopback(port, EncodeFrame(face));
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
        }
    });
}

/// Away from the ports of an application that may be running, and most likely from those of other tests.
int SparePort()
{
    // Gives 20,000 to 29,990 in steps of 10, and the same port throughout one process. Process
    // 4321 gets 321 * 10 + 20,000 = 23,210.
    return 20'000 + getpid() % 1000 * 10;
}

class ExpressionsCommand : public ReceiverWorld {
protected:
    // Records 40 samples of `label` under `name` into `file`. Its ASSERTs leave only this method,
    // so callers wrap it in ASSERT_NO_FATAL_FAILURE.
    void Record(const std::string& name, int label)
    {
        ToolRun run({"expressions", "record", file, name, "--samples", "40", "--port", std::to_string(SparePort())});
        // The tool names the address it listens on in its output. Waiting for that before sending
        // also gives the port actually in use.
        run.ReadLine();
        std::smatch port;
        ASSERT_TRUE(std::regex_search(run.output, port, std::regex(R"(127\.0\.0\.1:(\d+))"))) << run.output;
        // Has to live until Finish returns, because the tool ends only when it has received enough
        // frames.
        const std::jthread tracker = Track(std::stoi(port[1]), label);
        ASSERT_EQ(run.Finish(), 0) << run.output;
        EXPECT_THAT(run.output, HasSubstr(name + ": 40 of 40 samples (100%)"));
    }

    /// The application's desktop tracking on a real port, moving the face of `avatar`. Gives the port.
    int StartTracking(std::string_view configuration, BlendShapeProxy& avatar)
    {
        world.Provide(MakeSystemUdpSockets());
        world.Provide(std::make_shared<AppInfo>());
        world.Provide(std::make_shared<PreferenceStore>());
        world.Provide<CameraList>(std::make_shared<FixedCameraList>());
        world.Provide<ChildProcesses>(std::make_shared<FakeTracker>());

        // Parsed as if it were a file in `folder`, so that the relative path 'face.bin' leads to
        // the recorded file.
        SettingsFile settingsFile = SettingsFile::Parse(configuration, folder / "velmo.toml");
        TrackerSettings settings;
        settings.Read(settingsFile);
        // The rig stays inactive until the port and the avatar are set, so its components do not
        // start with other values.
        SceneObject& rig = world.Root().AddChild("Rig", false);
        MiensoFaceManager& manager = AddDesktopTracking(rig, rig.AddChild("Head"), settings);
        manager.mienso->listenPort = SparePort();
        manager.OnChangeAvatar(avatar, {}, {});
        rig.SetActive(true);
        Run(FrameTime);
        return manager.mienso->listenPort;
    }

    TemporaryFolder folder;
    // Built from `folder`, which must therefore be declared first.
    Path file = folder / "face.bin";
};

TEST_F(ExpressionsCommand, AFaceThatWasRecordedAndTrainedShowsOnTheAvatar)
{
    // The position is the label number given to StoredSample, and `shapes` below keeps the same
    // order. The tool lists the names alphabetically instead.
    const std::array labels{"sorrow", "neutral", "joy"};
    for (int label = 0; label < 3; ++label)
        ASSERT_NO_FATAL_FAILURE(Record(labels[label], label));
    ExpectToolRun({"expressions", "show", file}, 0, "sorrow: 40 of 1666 samples\nNo model");
    // Input and output are the same file, so training has to keep the samples and add the model to
    // them.
    ExpectToolRun({"expressions", "train", file, file}, 0, "Accuracy: 100.00%");
    ExpectToolRun({"expressions", "show", file}, 0, "Model: joy, neutral, sorrow");

    SceneObject& body = world.Root().AddChild("Avatar");
    BuildAvatar(body, std::make_shared<const AvatarModel>(MakeTestAvatar()));
    BlendShapeProxy& avatar = *body.GetComponent<BlendShapeProxy>();
    const int port = StartTracking("tracker.expressionModelPath = 'face.bin'", avatar);

    const std::array shapes{BlendShapePreset::Sorrow, BlendShapePreset::Neutral, BlendShapePreset::Joy};
    // Each tracker is joined at the end of its round, so frames of two expressions never mix.
    for (int label = 0; label < 3; ++label) {
        const std::jthread tracker = Track(port, label);
        ASSERT_TRUE(Await([&] { return avatar.GetValue(shapes[label]) == 1; })) << labels[label] << '\n' << logged;
        // The wanted shape may reach 1 first; the others must be at exactly 0 after this further
        // time.
        Run(0.2F);
        for (const BlendShapePreset shape : shapes)
            EXPECT_EQ(avatar.GetValue(shape), shape == shapes[label] ? 1 : 0);
    }
}

TEST_F(ExpressionsCommand, FailsWithTheReasonAndWritesNothing)
{
    const Path output = folder / "out.bin";
    ExpectToolRun({"expressions", "show", file}, 1, "No such file");
    ExpectToolRun({"expressions", "record", folder / "absent" / "face.bin", "fun"}, 1, "No such file");
    WriteFileAtomically(file, ReadFile(ModelFile("full.bin")));
    // The file already holds 25 samples of "fun", so the command has to end at once instead of
    // waiting for frames that nobody sends.
    ExpectToolRun({"expressions", "record", file, "fun", "--samples", "25"}, 1, "25 samples of fun already");
    ExpectToolRun({"expressions", "train", file, output, "--cost", "0"}, 1, "[Training error]");

    WriteFileAtomically(file, AsBytes("a shopping list"));
    ExpectToolRun({"expressions", "record", file, "fun"}, 1, "not a usable expression model");
    ExpectToolRun({"expressions", "train", file, output}, 1, "not a usable expression model");
    // Neither the refused recording nor the refused training may replace a file that they could
    // not read.
    EXPECT_EQ(AsText(ReadFile(file)), "a shopping list");
    EXPECT_FALSE(std::filesystem::exists(output));
}

} // namespace
} // namespace velmo::test
