#include "platform/audio/vowels/vowel_recordings.h"
#include "tools/commands.h"

#include <cmath>

#include <fmt/format.h>

namespace velmo::tools {
namespace {

using namespace audio;

// Each frame also stands for other throats and other microphones.
constexpr std::array Stretches{0.88f, 1.0f, 1.14f};
constexpr std::array Tilts{-0.7f, 0.0f, 0.7f};
constexpr std::array Cutoffs{3800.0f, 6000.0f, 8000.0f};
constexpr float BeyondCutoff = 1e-5f;
/// How much higher a woman's formants lie than a man's.
constexpr float ThroatRatio = 1.2f;
/// The share in each voice's templates of the other voice, brought to the same size. It wears off what is peculiar
/// to one speaker.
constexpr float Pooling = 0.35f;

/// As a share of the mean variance.
constexpr double ExtraVariance = 0.7;

constexpr std::string_view Header = R"(// Written by `velmo-tools vowel-figures`; do not edit.
//
// Derived from vowels spoken by two synthetic voices: tohoku-f01 (Tohoku University, CC BY 4.0) and
// nitech_jp_atr503_m001 (Nagoya Institute of Technology and Tokyo Institute of Technology, CC BY 3.0).

#pragma once

#include "platform/audio/vowels/vowel_profile.h"

namespace velmo::audio {

// clang-format off
)";

using Covariance = std::array<std::array<double, CepstrumSize>, CepstrumSize>;

Spectrum CutOff(Spectrum spectrum, float hertz)
{
    for (auto bin = static_cast<std::size_t>(hertz / spectrum.hertzPerBin); bin < Spectrum::BinCount; ++bin)
        spectrum.power[bin] *= BeyondCutoff;
    return spectrum;
}

void AddVariants(const Spectrum& spectrum, float throat, std::vector<Cepstrum>& cepstra)
{
    for (const float stretch : Stretches) {
        for (const float tilt : Tilts)
            cepstra.push_back(MeasureCepstrum(spectrum, throat * stretch, tilt));
    }
}

/// Returns the mean, and adds the covariance to `covariance`.
Cepstrum Summarise(const std::vector<Cepstrum>& cepstra, Covariance& covariance)
{
    const auto count = static_cast<float>(cepstra.size());
    Cepstrum mean{};
    for (std::size_t i = 0; i < CepstrumSize; ++i) {
        for (const Cepstrum& cepstrum : cepstra)
            mean[i] += cepstrum[i] / count;
        for (std::size_t j = 0; j <= i; ++j) {
            for (const Cepstrum& cepstrum : cepstra)
                covariance[i][j] += (cepstrum[i] - mean[i]) * (cepstrum[j] - mean[j]) / count;
        }
    }
    return mean;
}

/// `throat` moves the formants by that factor.
VoiceTemplates LearnVoice(const std::vector<VowelRecording>& recordings, float throat, Covariance& covariance)
{
    std::array<std::vector<Cepstrum>, VowelCount> cepstra;
    float pitchSum = 0;
    float frames = 0;
    for (const VowelRecording& recording : recordings) {
        for (const Spectrum& frame : recording.loudFrames) {
            pitchSum += PitchScale(frame.pitch);
            ++frames;
            for (const float cutoff : Cutoffs)
                AddVariants(CutOff(frame, cutoff), throat, cepstra[recording.vowel]);
        }
    }
    VoiceTemplates voice{.pitch = pitchSum / frames};
    for (std::size_t vowel = 0; vowel < VowelCount; ++vowel)
        voice.vowels[vowel] = Summarise(cepstra[vowel], covariance);
    return voice;
}

VoiceTemplates Pool(VoiceTemplates voice, const VoiceTemplates& other)
{
    for (std::size_t vowel = 0; vowel < VowelCount; ++vowel) {
        for (std::size_t i = 0; i < CepstrumSize; ++i)
            voice.vowels[vowel][i] = std::lerp(voice.vowels[vowel][i], other.vowels[vowel][i], Pooling);
    }
    return voice;
}

/// `sum` adds up the covariances of `count` templates.
CepstrumSpread Factorise(const Covariance& sum, double count)
{
    // Real speakers differ in ways that two voices do not show, so every direction gets some variance on top.
    double meanVariance = 0;
    for (std::size_t i = 0; i < CepstrumSize; ++i)
        meanVariance += sum[i][i] / count / CepstrumSize;

    CepstrumSpread lower{};
    for (std::size_t i = 0; i < CepstrumSize; ++i) {
        for (std::size_t j = 0; j <= i; ++j) {
            double rest = sum[i][j] / count;
            for (std::size_t k = 0; k < j; ++k)
                rest -= lower[i][k] * lower[j][k];
            lower[i][j] =
                static_cast<float>(i == j ? std::sqrt(rest + ExtraVariance * meanVariance) : rest / lower[j][j]);
        }
    }
    return lower;
}

std::string Rows(std::span<const Cepstrum> rows)
{
    std::string text;
    for (const Cepstrum& row : rows)
        text += fmt::format("    {{{:6.2f}}},\n", fmt::join(row, ", "));
    return text;
}

void PrintVoice(std::string_view name, const VoiceTemplates& voice)
{
    fmt::print("\nconstexpr VoiceTemplates {}{{{:.2f}, {{{{\n{}}}}}}};\n", name, voice.pitch, Rows(voice.vowels));
}

void PrintFigures(const Path& femaleFolder, const Path& maleFolder)
{
    const std::vector<VowelRecording> woman = ReadVowelRecordings(femaleFolder);
    const std::vector<VowelRecording> man = ReadVowelRecordings(maleFolder);
    Covariance covariance{};
    const std::array voices{LearnVoice(woman, 1, covariance), LearnVoice(man, ThroatRatio, covariance),
                            LearnVoice(man, 1, covariance), LearnVoice(woman, 1 / ThroatRatio, covariance)};
    fmt::print("{}constexpr CepstrumSpread VowelSpread{{{{\n{}}}}};\n", Header,
               Rows(Factorise(covariance, voices.size() * VowelCount)));
    PrintVoice("FemaleVowels", Pool(voices[0], voices[1]));
    PrintVoice("MaleVowels", Pool(voices[2], voices[3]));
    fmt::print("// clang-format on\n\n}} // namespace velmo::audio\n");
}

} // namespace

void AddVowelFiguresCommand(CLI::App& program)
{
    CLI::App* command = program.add_subcommand(
        "vowel-figures", "Derive the lip-sync profiles and print them as src/platform/audio/vowels/vowel_figures.h");
    const CLI::Option* female =
        command->add_option("FEMALE", "Folder of a woman's vowels: WAV files named by their vowel's letter first")
            ->required();
    const CLI::Option* male = command->add_option("MALE", "The same for a man")->required();
    command->callback([=] { PrintFigures(female->as<std::string>(), male->as<std::string>()); });
}

} // namespace velmo::tools
