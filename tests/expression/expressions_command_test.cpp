#include "expression/recognizer_fixture.h"
#include "fake_tracker/loopback.h"
#include "support/temporary_folder.h"
#include "support/tool_run.h"
#include "tracking/desktop/expression/expression_model_loader.h"

#include <regex>

namespace velmo::test {
namespace {

using testing::HasSubstr;

/// Sends the frames of one expression over real UDP for as long as it lives, as a tracker would.
std::jthread Track(int port, int label)
{
    return std::jthread([port, label](const std::stop_token& stop) {
        for (int number = 0; !stop.stop_requested(); ++number) {
            MiensoData face = FaceOf(StoredSample(label, number));
            face.time = std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
            SendOverLoopback(port, EncodeFrame(face));
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
        }
    });
}

/// Away from the ports of an application that may be running, and most likely from those of other tests.
int SparePort()
{
    return 20'000 + getpid() % 1000 * 10;
}

class ExpressionsCommand : public RecognizerWorld {
protected:
    void Record(const std::string& name, int label)
    {
        ToolRun run({"expressions", "record", file, name, "--samples", "40", "--port", std::to_string(SparePort())});
        run.ReadLine();
        std::smatch port;
        ASSERT_TRUE(std::regex_search(run.output, port, std::regex(R"(127\.0\.0\.1:(\d+))"))) << run.output;
        const std::jthread tracker = Track(std::stoi(port[1]), label);
        ASSERT_EQ(run.Finish(), 0) << run.output;
        EXPECT_THAT(run.output, HasSubstr(name + ": 40 of 40 samples (100%)"));
    }

    TemporaryFolder folder;
    Path file = folder / "face.bin";
};

TEST_F(ExpressionsCommand, AFaceThatWasRecordedAndTrainedIsRecognized)
{
    const std::array labels{"sorrow", "neutral", "joy"};
    for (int label = 0; label < 3; ++label)
        ASSERT_NO_FATAL_FAILURE(Record(labels[label], label));
    ExpectToolRun({"expressions", "show", file}, 0, "sorrow: 40 of 1666 samples\nNo model");
    ExpectToolRun({"expressions", "train", file, file}, 0, "Accuracy: 100.00%");
    ExpectToolRun({"expressions", "show", file}, 0, "Model: joy, neutral, sorrow");

    world.Provide(MakeSystemUdpSockets());
    mienso.listenPort = SparePort();
    recognizer.predict = recognizer.simpleMode = true;
    recognizer.filename = file;
    object.AddComponent<ExpressionModelLoader>();
    Begin();
    for (int label = 0; label < 3; ++label) {
        const std::jthread tracker = Track(mienso.listenPort, label);
        EXPECT_TRUE(Await([&] { return recognizer.expression == labels[label]; })) << logged;
    }
}

TEST_F(ExpressionsCommand, FailsWithTheReasonAndWritesNothing)
{
    const Path output = folder / "out.bin";
    ExpectToolRun({"expressions", "show", file}, 1, "No such file");
    ExpectToolRun({"expressions", "record", folder / "absent" / "face.bin", "fun"}, 1, "No such file");
    WriteFileAtomically(file, ReadFile(ModelFile("full.bin")));
    ExpectToolRun({"expressions", "record", file, "fun", "--samples", "25"}, 1, "25 samples of fun already");
    ExpectToolRun({"expressions", "train", file, output, "--cost", "0"}, 1, "[Training error]");

    WriteFileAtomically(file, AsBytes("a shopping list"));
    ExpectToolRun({"expressions", "record", file, "fun"}, 1, "not a usable expression model");
    ExpectToolRun({"expressions", "train", file, output}, 1, "not a usable expression model");
    EXPECT_EQ(AsText(ReadFile(file)), "a shopping list");
    EXPECT_FALSE(std::filesystem::exists(output));
}

} // namespace
} // namespace velmo::test
