/*
 * Classifies the vowel at the end of the neighbouring source's clip once per update and raises the
 * result, an empty one included, so that listeners also learn of silence.
 */
#include "platform/audio/scene/lip_sync_analyzer.h"

#include "platform/audio/scene/audio_source.h"
#include "platform/scene/scene_object.h"

namespace velmo {
namespace {

constexpr float QuietestVowel = 0.003f; // -50 dB

} // namespace

void LipSyncAnalyzer::Update()
{
    onLipSyncUpdate.Raise(Analyze());
}

LipSyncResult LipSyncAnalyzer::Analyze() const
{
    const auto source = Object().GetComponent<AudioSource>();
    // The length check has to precede `last`, which is undefined for more samples than the clip
    // holds.
    if (!profile || !source->IsPlaying() || source->clip->samples.size() < meter_.WindowSize())
        return {};
    const audio::SampleView sound = audio::SampleView(source->clip->samples).last(meter_.WindowSize());
    const float volume = audio::Level(sound);
    if (volume < QuietestVowel)
        return {};
    return {audio::VowelLetters.substr(profile->Classify(meter_.Measure(sound)), 1), volume};
}

} // namespace velmo
