/*
 * Runs the real tracker program from outside and checks its exit status, its texts and the faces
 * it sends. The videos are made from the portrait, with the face moved out of the picture where it
 * should be lost. Most runs go through `RunTracker`; the last test needs a shell, because it kills
 * the tracker's parent.
 */
#include "faces/clips.h"
#include "faces/retouch.h"
#include "faces/tracker_run.h"
#include "platform/vision/face_models.h"
#include "support/temporary_folder.h"

#include <QProcess>
#include <gmock/gmock.h>

namespace velmo::test {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;

class TrackerProgram : public testing::Test {
protected:
    // Has to be declared before `folder`, which is initialised from it.
    const TemporaryFolder temporary;
    const Path folder = temporary.GetPath();
};

TEST_F(TrackerProgram, SendsTheFaceOfAVideoWhileItIsThereAndEndsWithTheVideo)
{
    std::vector<vision::GrayImage> pictures(30, Move(Portrait(), {}, 1, 10));
    // Adds 15 pictures without a face. A shift of 2000 exceeds the width of 1280, so nothing of
    // the portrait is left in them.
    pictures.resize(45, Move(Portrait(), {2000, 0}));
    // Spaces, quotes and letters beyond ASCII have to survive the way through the arguments.
    const Path video = folder / "a \"quoted\" 顔.mp4";
    WriteVideo(video, pictures);

    // `RunTracker` appends the real port, so faces arrive only if the last of two port options
    // wins over the 1 given here.
    const TrackerRun run =
        RunTracker({"--ip", "127.0.0.1", "--port", "1", "--model-dir", vision::DefaultModelFolder(), "--capture", video,
                    "--max-threads", "1", "--model", "4", "-D", "0", "-F", "30"});
    EXPECT_EQ(run.exitStatus, 0) << run.errors;
    EXPECT_EQ(run.output, "Face found\nFace lost\n");
    // Only 30 pictures show the face. Without a single packet the loop below would check nothing,
    // so the test stops here.
    ASSERT_THAT(run.faces.size(), testing::AllOf(testing::Ge(1), testing::Le(30)));
    // `exchange` gives the previous time and stores the current one, so times must strictly rise,
    // and the first must come after the start.
    for (double last = run.startTime; const MiensoData& face : run.faces) {
        EXPECT_GT(face.time, std::exchange(last, face.time));
        EXPECT_LT(face.time, run.startTime + 600);
        // Level is 90. The eyes in the portrait already slope by 8 pixels in 140, about 3.3
        // degrees; with the turn of 10 that gives 90 - 13.3 = 76.7.
        EXPECT_NEAR(face.rawEuler.z, 77, 3);
        // Raised corners are sent as negative numbers, so this is her smile.
        EXPECT_LT(face.features.MouthCornerUpDownLeft, -0.2F);
    }
}

TEST_F(TrackerProgram, PrintsItsListings)
{
    // Each pattern has to match the whole output. The one for cameras also matches nothing at all,
    // for a machine without a camera.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--capture", WebcamClip, "-a", "0"},
         "    0: Resolution: 1280x720 FPS: 30\\.[0-9]+-30\\.[0-9]+ Format: Video\n"},
        {{"--list-cameras", "2"}, "([^\n]+\n)*"},
        {{"--benchmark", "1", "--priority", "4", "--max-threads", "2"}, "([0-9]+\\.[0-9]\n){4}"},
    };
    for (const auto& [arguments, output] : cases) {
        const TrackerRun run = RunTracker(arguments);
        EXPECT_EQ(run.exitStatus, 0) << run.errors;
        EXPECT_THAT(run.output, MatchesRegex(output));
    }
}

TEST_F(TrackerProgram, TellsWhatIsWrongAndFails)
{
    // `folder` itself holds no model, while `broken` holds a file of the model's name with junk in
    // it. That tells a model that is absent from one that cannot be used. The same junk serves as
    // a video.
    create_directory(folder / "broken");
    const Path junk = folder / "broken" / "face_landmarks.dat";
    WriteFileAtomically(junk, AsBytes("neither a model nor a video"));
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--capture", "99"}, "Exception: 指定カメラなし"},
        {{"--capture", "0", "-a", "99"}, "Exception: 指定カメラなし"},
        {{"-W", "640", "-H", "360", "--camera-name", "Not \"attached\""}, "Exception: 指定カメラなし"},
        {{"--capture", folder / "missing.mp4"}, "missing.mp4: "},
        {{"--capture", junk}, "not a video"},
        {{"--capture", WebcamClip, "--model-dir", folder}, "the face model cannot be opened"},
        {{"--capture", WebcamClip, "--model-dir", folder / "broken"}, "not a model"},
        {{"--capture", WebcamClip, "--ip", "nowhere"}, "nowhere: not an IP address"},
        {{"--model", "9"}, "--model"},
    };
    for (const auto& [arguments, text] : cases) {
        const TrackerRun run = RunTracker(arguments);
        // A crash or a timeout gives -1, so it does not pass for a proper failure.
        EXPECT_GT(run.exitStatus, 0) << text;
        EXPECT_THAT(run.errors, HasSubstr(text));
    }
}

TEST_F(TrackerProgram, EndsWhenItsParentIsKilled)
{
    // Left alone, the tracker would go on to print "Face lost". `cat` ends when no writer of its pipe is left.
    std::vector<vision::GrayImage> pictures(150, Portrait());
    pictures.resize(180, Move(Portrait(), {2000, 0}));
    WriteVideo(folder / "clip.mp4", pictures);
    // The inner shell prints its process number, starts the tracker in the background and waits.
    // The other side of the pipe reads that number and the tracker's first line, kills the shell,
    // repeats the line and copies whatever still comes. A tracker that lived on would add its
    // "Face lost" to the output, or keep `cat` waiting until the time below runs out.
    const char* script = R"(sh -c 'echo $$; "$0" --capture "$1" -p 9 & wait' "$0" "$1" |
                            { read parent; read found; kill -9 $parent; echo $found; cat; })";

    QProcess shell;
    shell.start("sh", {"-c", script, (ProgramFolder() / "facetracker").c_str(), (folder / "clip.mp4").c_str()});
    ASSERT_TRUE(shell.waitForFinished(120'000));
    EXPECT_EQ(shell.readAllStandardOutput().toStdString(), "Face found\n");
}

} // namespace
} // namespace velmo::test
