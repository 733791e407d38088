/*
 * Turns a folder of WAV files into spectra labelled with their vowels. A file's label comes from
 * its name; its sound is mixed to mono, cut into overlapping windows and measured only where it is
 * loud enough. Failures throw, so a list that is returned covers all five vowels.
 */
#include "platform/audio/vowels/vowel_recordings.h"

#include "platform/base/format.h"

#include <cctype>
#include <numeric>
#include <set>

#include <sndfile.hh>

namespace velmo::audio {
namespace {

constexpr int LowestRate = 8000;
constexpr int HighestRate = 192000;
constexpr int FramesPerSecond = 100;
constexpr float LoudShare = 0.316f; // -10 dB

Samples ReadAsMono(SndfileHandle& file)
{
    Samples mono;
    for (Samples channels(file.channels()); file.readf(channels.data(), 1) == 1;)
        mono.push_back(std::reduce(channels.begin(), channels.end()) / static_cast<float>(channels.size()));
    return mono;
}

std::vector<Spectrum> ReadLoudFrames(const Path& path)
{
    SndfileHandle file(path.string());
    if (file.error() != 0)
        throw FileError(path, file.strError());
    // The lower bound also keeps the step between windows above zero, without which the loop below
    // would not end.
    if (file.samplerate() < LowestRate || file.samplerate() > HighestRate)
        throw FileError(path, Format("the sample rate is not between {} and {}", LowestRate, HighestRate));
    const Samples sound = ReadAsMono(file);
    const SpectrumMeter meter(file.samplerate());

    // Two passes, since the loudest window must be known before any can be judged. The views point
    // into `sound`, which must stay unchanged until they are measured.
    std::vector<SampleView> windows;
    float loudest = 0;
    for (std::size_t at = 0; at + meter.WindowSize() <= sound.size(); at += file.samplerate() / FramesPerSecond) {
        windows.push_back(SampleView(sound).subspan(at, meter.WindowSize()));
        loudest = std::max(loudest, Level(windows.back()));
    }
    std::vector<Spectrum> frames;
    for (const SampleView window : windows) {
        if (Level(window) > loudest * LoudShare)
            frames.push_back(meter.Measure(window));
    }
    return frames;
}

} // namespace

std::vector<VowelRecording> ReadVowelRecordings(const Path& folder)
{
    std::error_code error;
    // The set sorts the paths, as a directory is listed in no fixed order.
    const std::set<Path> paths(std::filesystem::directory_iterator(folder, error), {});
    if (error)
        throw FileError(folder, error.message());

    std::vector<VowelRecording> recordings;
    for (const Path& path : paths) {
        const auto initial = static_cast<unsigned char>(path.filename().string().front());
        // Only the first letter counts, in either case, so "output.wav" is taken for an O.
        const std::size_t vowel = VowelLetters.find(static_cast<char>(std::toupper(initial)));
        if (vowel == std::string_view::npos || (path.extension() != ".wav" && path.extension() != ".WAV"))
            continue;
        if (std::vector<Spectrum> frames = ReadLoudFrames(path); !frames.empty())
            recordings.push_back({vowel, std::move(frames)});
    }
    // Checked on the results, so a vowel whose files gave no loud frames counts as missing.
    for (std::size_t vowel = 0; vowel < VowelCount; ++vowel) {
        if (std::ranges::count(recordings, vowel, &VowelRecording::vowel) == 0)
            throw FileError(folder, Format("no WAV file holds the vowel {}", VowelLetters[vowel]));
    }
    return recordings;
}

} // namespace velmo::audio
