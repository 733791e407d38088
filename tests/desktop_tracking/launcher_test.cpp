#include "desktop_tracking/world_fixture.h"
#include "fake_tracker/fixed_camera_list.h"
#include "platform/system/app_info.h"
#include "platform/system/process/command_line.h"
#include "support/temporary_folder.h"
#include "tracking/desktop/mienso_launcher.h"

#include <csignal>

namespace velmo::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Optional;

TEST(CommandLine, IsQuotedSoThatEveryArgumentArrivesAsItWas)
{
    const std::vector<std::string> arguments{R"(a\b\)", "", R"(c d\e\)", R"(f"g)", R"(h\"i)", "カメラ\t$(x)"};
    const std::string line = MiensoLauncher::EscapeArguments(arguments);
    EXPECT_EQ(line,
              R"(a\b\ "" "c d\e\\" "f\"g" "h\\\"i" ")"
              "カメラ\t$(x)\"");
    EXPECT_EQ(SplitCommandLine("  " + line + " "), arguments);
    for (const char bad : {'\0', '\r', '\n'})
        EXPECT_THROW(MiensoLauncher::EscapeArguments({"a", {'b', bad}}), std::out_of_range);
}

/// The tracker is a real process: a shell script that each test writes.
class Launcher : public ReceiverWorld {
protected:
    Launcher()
    {
        world.Provide(MakeSystemChildProcesses());
        world.Provide(std::make_shared<AppInfo>(AppInfo{.dataFolder = folder.GetPath()}));
        launcher.exePath = folder / "the tracker";
        launcher.modelPath = folder.GetPath();
        launcher.cameraIndex = 0;
        launcher.dontPrint = false;
        launcher.SetFailedCallback([this] { raised += "failed "; });
        launcher.SetDisconnectedCallback([this] { raised += "disconnected "; });
        launcher.SetListingCallback([this](const std::string& text) { raised += text; });
        WriteTracker("");
        object.SetActive(true);
    }

    void WriteTracker(const std::string& script)
    {
        const std::string prelude = Format("#!/bin/sh\nHERE='{}'\n", folder.GetPath().string());
        WriteFileAtomically(launcher.exePath, AsBytes(prelude + script));
        permissions(launcher.exePath, std::filesystem::perms::owner_all);
    }

    void RunToItsEnd(const std::string& script)
    {
        WriteTracker(script);
        launcher.StartTracker();
        ASSERT_TRUE(Await([&] { return !launcher.trackerAlive; }));
    }

    /// Waits for a whole line in the file.
    std::string Written(const std::string& name)
    {
        std::string text;
        EXPECT_TRUE(
            Await([&] { return exists(folder / name) && (text = AsText(ReadFile(folder / name))).ends_with('\n'); }));
        return text;
    }

    TemporaryFolder folder;
    MiensoLauncher& launcher = object.AddComponent<MiensoLauncher>();
    std::string raised;
};

TEST_F(Launcher, RefusesAWrongSetupWithItsReason)
{
    const std::vector<std::pair<std::function<void()>, std::string>> worseAndWorse{
        {[&] { launcher.videoPath = folder / "missing.mp4"; },
         "カメラインデックスとビデオファイルの両方を入力することは出来ません。"},
        {[&] { launcher.cameraIndex = -1; }, "指定されたビデオファイルは存在しません。"},
        {[&] { launcher.videoPath.clear(); }, "カメラまたはビデオファイルがありません。"},
        {[&] { mienso.listenPort = 65536; }, "Miensoで指定されているポート値は無効です。"},
        {[&] { mienso.listenAddress = "localhost"; }, "Miensoで指定されているIPアドレスは無効です。"},
        {[&] { launcher.modelPath = launcher.exePath; }, "Modelsディレクトリが見つかりません。"},
        {[&] { launcher.exePath = folder.GetPath(); }, "FaceTracker.exeが見つかりません。"},
    };
    for (const auto& [spoil, reason] : worseAndWorse) {
        logged.clear();
        spoil();
        EXPECT_FALSE(launcher.StartTracker());
        EXPECT_EQ(logged, "QFT : " + reason + "\n");
    }
}

TEST_F(Launcher, GivesTheTrackerItsOptionsAndThePortThatWasReallyBound)
{
    const auto first = sockets->Bind("127.0.0.1", 11574);
    const auto second = sockets->Bind("127.0.0.1", 11575);
    launcher.dynamicPort = true;
    launcher.SetOption("--silent", "0");
    launcher.UnsetOption("--max-threads", true);
    launcher.SetOption("--flag");
    launcher.extraOptions = R"(--name "a b;$HOME")";
    RunToItsEnd(R"(IFS='|'; echo "$*" > "$HERE/arguments")");
    EXPECT_EQ(Written("arguments"),
              Format("--ip|127.0.0.1|--port|11576|--model-dir|{}|--capture|0|--silent|0|--flag|--name|a b;$HOME\n",
                     folder.GetPath().string()));
}

TEST_F(Launcher, StartsNothingWithoutAPortOfItsOwn)
{
    std::vector<std::unique_ptr<UdpReceiver>> others;
    for (int port = 11573; port <= 12073; ++port)
        others.push_back(sockets->Bind("127.0.0.1", port));
    WriteTracker("exec sleep 600");
    for (const bool dynamicPort : {true, false}) {
        launcher.dynamicPort = dynamicPort;
        EXPECT_FALSE(launcher.StartTracker()) << dynamicPort;
    }
}

TEST_F(Launcher, JudgesWholeLinesOfBothStreams)
{
    for (const auto& [script, options, expected] : std::vector<std::array<std::string, 3>>{
             {"echo 'all is well'", "", ""},
             {"echo 'Exception: 指定カメラなし' >&2; exit 1", "", "failed "},
             {"printf 'DShowCapture '; sleep 0.1; printf exception", "", "failed "},
             {"echo 'DShowCapture exception UnicodeEncodeError'", "", ""},
             {"echo 'DShowCapture exception, Failed to reinitialize'", "", "disconnected "},
             {"echo 'Resolution: 1'", "-a 0", "Resolution: 1\n"},
             {"echo 'Resolution: 1'", "--model 4", ""},
         }) {
        raised.clear();
        launcher.extraOptions = options;
        RunToItsEnd(script);
        EXPECT_EQ(raised, expected) << script;
    }

    RunToItsEnd("echo 'no model here'; sleep 0.1; echo bye; exit 3");
    EXPECT_THAT(logged, HasSubstr("Tracker: 終了コード3 no model here\nbye\n"));

    launcher.dontPrint = true;
    RunToItsEnd("yes 'Failed to reinitialize' | head -n 100000");
    EXPECT_EQ(raised, "");
}

TEST_F(Launcher, KeepsOneTrackerThatHoldsNoneOfItsSocketsAndEndsItOnQuit)
{
    const auto system = MakeSystemUdpSockets();
    std::vector<int> pids;
    for (const bool natively : {false, true, false}) {
        int port = 22573;
        while (system->IsPortTaken(port))
            ++port;
        auto socket = system->Bind("127.0.0.1", port);
        const std::string name = Format("pid{}", pids.size());
        WriteTracker(Format("trap '' TERM; echo $$ > $HERE/{}; exec sleep 600", name));
        launcher.usePinvoke = natively;
        ASSERT_TRUE(launcher.StartTracker());
        pids.push_back(std::stoi(Written(name)));
        socket.reset();
        EXPECT_FALSE(system->IsPortTaken(port)) << natively;
    }
    const auto exists = [](int pid) { return kill(pid, 0) == 0; };
    EXPECT_TRUE(!exists(pids[0]) && !exists(pids[1]) && exists(pids[2]));
    world.RequestQuit();
    Run(FrameTime);
    EXPECT_FALSE(exists(pids[2]));
}

TEST_F(Launcher, SendsTheOutputOfANativeStartToFilesUnjudged)
{
    launcher.usePinvoke = true;
    WriteTracker("echo $$; echo \"Failed to reinitialize in $PWD\" >&2; exec sleep 600");
    ASSERT_TRUE(launcher.StartTracker());
    EXPECT_EQ(Written("error.txt"), Format("Failed to reinitialize in {}\n", canonical(folder.GetPath()).string()));
    EXPECT_TRUE(launcher.trackerAlive);

    ASSERT_EQ(kill(std::stoi(Written("output.txt")), SIGKILL), 0);
    EXPECT_TRUE(Await([&] { return !launcher.trackerAlive; }));
    EXPECT_EQ(raised, "");
}

TEST_F(Launcher, ThrowsWhenTheProcessCannotBeCreated)
{
    permissions(launcher.exePath, std::filesystem::perms::owner_read);
    EXPECT_THROW(launcher.StartTracker(), ProcessError);
    launcher.usePinvoke = true;
    EXPECT_THROW(launcher.StartTracker(), std::system_error);
    EXPECT_FALSE(launcher.trackerAlive);
}

TEST_F(Launcher, AsksForCamerasAndBenchmarks)
{
    WriteTracker(R"(echo noise >&2; printf '%s\r\n\nRear' "$*")");
    EXPECT_THAT(launcher.ListCameras(), Optional(ElementsAre("--list-cameras 2", "Rear")));
    EXPECT_THROW(launcher.Benchmark(2), ProcessError);
    WriteTracker("echo 12.5; echo $6");
    EXPECT_THAT(launcher.Benchmark(3), Optional(ElementsAre(12.5, 3)));

    const auto cameras = std::make_shared<FixedCameraList>();
    cameras->names = {std::string(3000, 'x'), "内蔵カメラ"};
    world.Provide<CameraList>(cameras);
    launcher.usePinvokeListCameras = true;
    EXPECT_THAT(launcher.ListCameras(), Optional(ElementsAre(std::string(2047, 'x'), "内蔵カメラ")));
}

} // namespace
} // namespace velmo::test
