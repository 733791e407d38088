/*
 * Writes synthetic vowels to temporary folders as WAV files and reads them back, first with
 * ReadVowelRecordings and then through the vowel-figures tool. The tool gets a woman's folder and
 * then a man's. Its test checks the printed figures, then spoils the folders step by step and
 * expects exit code 1 with the cause in the message.
 */
#include "platform/audio/vowels/vowel_recordings.h"
#include "platform/base/format.h"
#include "sounds/sounds.h"
#include "support/temporary_folder.h"
#include "support/tool_run.h"

#include <sndfile.hh>

namespace velmo::test {
namespace {

/// One file for each vowel: half a second of it between silences, in stereo at a third of our rate.
void RecordVowels(const Path& folder, Talker talker)
{
    constexpr int Thinning = 3;
    for (const char vowel : audio::VowelLetters) {
        const Samples sound = Join({Silence(0.3), Vowel(vowel, 0.5, talker), Silence(0.3)});
        SndfileHandle file((folder / Format("{:c}_1.wav", std::tolower(vowel))).string(), SFM_WRITE,
                           SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2, audio::SampleRate / Thinning);
        // Taking each third sample keeps the duration right at a third of the rate. The sound is
        // on the second channel only, so a reader that took just the first would find silence.
        for (std::size_t i = 0; i < sound.size(); i += Thinning)
            file.writef(std::array{0.0f, sound[i]}.data(), 1);
    }
}

TEST(VowelRecordings, TheLoudFramesOfAnyRateAreReadAndRecognised)
{
    const TemporaryFolder folder;
    RecordVowels(folder.GetPath(), Talker::Woman);
    WriteFileAtomically(folder / "about.txt", AsBytes("not a recording"));
    const auto recordings = audio::ReadVowelRecordings(folder.GetPath());
    ASSERT_EQ(recordings.size(), audio::VowelCount);
    for (const auto& [vowel, frames] : recordings) {
        // Half a second in about 51 frames is one frame per 10 ms; with the silences counted, 1.1
        // s would give about 110. Frame 25 is the middle of the vowel.
        ASSERT_NEAR(frames.size(), 51, 3);
        EXPECT_NEAR(frames[25].pitch, 225, 8);
        EXPECT_EQ(audio::LoadVowelProfile("Female")->Classify(frames[25]), vowel);
    }
}

TEST(VowelFiguresCommand, PrintsFiguresOrSaysWhatIsWrong)
{
    const TemporaryFolder woman;
    const TemporaryFolder man;
    RecordVowels(woman.GetPath(), Talker::Woman);
    RecordVowels(man.GetPath(), Talker::Man);
    ToolRun run({"vowel-figures", woman.GetPath(), man.GetPath()});
    EXPECT_EQ(run.Finish(), 0);
    EXPECT_THAT(run.output, testing::ContainsRegex(R"(FemaleVowels\{(0\.9|1\.0).* MaleVowels\{0\.0)"));
    EXPECT_THAT(run.output, testing::Not(testing::HasSubstr("nan")));

    ExpectToolRun({"vowel-figures", woman / "missing", man.GetPath()}, 1, "missing");
    std::filesystem::remove(man / "e_1.wav");
    ExpectToolRun({"vowel-figures", woman.GetPath(), man.GetPath()}, 1, "the vowel E");
    // With e_1.wav gone this is the only E, so the complaint changes from a lacking vowel to the
    // file itself.
    WriteFileAtomically(man / "e_2.wav", AsBytes("RIFF"));
    ExpectToolRun({"vowel-figures", woman.GetPath(), man.GetPath()}, 1, "e_2.wav");
}

} // namespace
} // namespace velmo::test
