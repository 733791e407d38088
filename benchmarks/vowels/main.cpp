// How often lip sync picks the right vowel, on a folder of WAV files named by their vowel's letter first.

#include "platform/audio/vowels/vowel_recordings.h"
#include "support/figure.h"

using namespace velmo;
using namespace velmo::audio;

namespace {

/// The share of right answers, with each vowel weighing the same however often it occurs.
class Score {
public:
    void Add(std::size_t said, std::size_t heard)
    {
        right_[said] += said == heard;
        ++total_[said];
    }

    double Percent() const
    {
        double sum = 0;
        for (std::size_t vowel = 0; vowel < VowelCount; ++vowel)
            sum += right_[vowel] / total_[vowel];
        return 100 * sum / VowelCount;
    }

private:
    std::array<double, VowelCount> right_{};
    std::array<double, VowelCount> total_{};
};

void Measure(const Path& folder)
{
    const VowelProfile& profile = *LoadVowelProfile("Female");
    Score frames;
    Score clips;
    for (const VowelRecording& recording : ReadVowelRecordings(folder)) {
        std::array<int, VowelCount> votes{};
        for (const Spectrum& frame : recording.loudFrames) {
            const std::size_t heard = profile.Classify(frame);
            frames.Add(recording.vowel, heard);
            ++votes[heard];
        }
        clips.Add(recording.vowel, std::ranges::max_element(votes) - votes.begin());
    }
    bench::PrintFigure("frames", frames.Percent(), "%");
    bench::PrintFigure("clips", clips.Percent(), "%");
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        fmt::print(stderr, "vowels: skipped; it needs a folder of recordings: ./bench vowels DIR\n");
        return 0;
    }
    try {
        Measure(argv[1]);
    } catch (const FileError& error) {
        fmt::print(stderr, "vowels: {}\n", error.what());
        return 1;
    }
    return 0;
}
