/*
 * Synthesises two short chimes from sine waves. Both come from `MakeChime`, which lays two
 * decaying notes over each other in one buffer, and only the order of the pitches tells them
 * apart.
 */
#include "platform/audio/scene/audio_clip.h"

#include <cmath>
#include <numbers>

namespace velmo {
namespace {

using audio::SamplesIn;

constexpr float LowNote = 523.25f; // C5
constexpr float HighNote = 783.99f; // G5
constexpr int NoteSpacing = SamplesIn(140);
constexpr int NoteLength = SamplesIn(600);
constexpr int Attack = SamplesIn(12);
constexpr float Loudness = 0.12f;
constexpr float OctaveShare = 0.2f;

// Adds to what is there, since the notes overlap, and needs at least `NoteLength` samples in
// `sound`. The octave fades by one power of `left` more than the fundamental, so the tone grows
// purer as it dies.
void AddNote(std::span<float> sound, float hertz)
{
    for (int i = 0; i < NoteLength; ++i) {
        const float phase = 2 * std::numbers::pi_v<float> * hertz * static_cast<float>(i) / audio::SampleRate;
        const float left = 1 - static_cast<float>(i) / NoteLength;
        const float envelope = std::min(static_cast<float>(i) / Attack, 1.0f) * left * left * left;
        sound[i] += Loudness * envelope * (std::sin(phase) + OctaveShare * left * std::sin(2 * phase));
    }
}

std::shared_ptr<const AudioClip> MakeChime(float firstNote, float secondNote)
{
    auto clip = std::make_shared<AudioClip>();
    // The second note starts 140 ms in and lasts 600 ms, so 740 ms or 35520 samples hold both
    // exactly.
    clip->samples.resize(NoteSpacing + NoteLength);
    AddNote(clip->samples, firstNote);
    AddNote(std::span(clip->samples).subspan(NoteSpacing), secondNote);
    return clip;
}

} // namespace

std::shared_ptr<const AudioClip> MakeJoinChime()
{
    return MakeChime(LowNote, HighNote);
}

std::shared_ptr<const AudioClip> MakeLeaveChime()
{
    return MakeChime(HighNote, LowNote);
}

} // namespace velmo
