#pragma once

#include "platform/audio/vowels/vowel_profile.h"
#include "platform/base/event.h"
#include "platform/scene/component.h"

namespace velmo {

struct LipSyncResult {
    /// "A", "I", "U", "E" or "O"; empty in silence.
    std::string_view phoneme;
    /// The level of the sound, from 0 to 1.
    float volume = 0;
};

/// Tells, every frame, which vowel the `AudioSource` on the same object is playing.
class LipSyncAnalyzer : public Component {
public:
    /// Without one, everything counts as silence.
    const audio::VowelProfile* profile = audio::LoadVowelProfile("Female");

    Event<LipSyncResult> onLipSyncUpdate;

protected:
    void Update() override;

private:
    LipSyncResult Analyze() const;

    audio::SpectrumMeter meter_;
};

} // namespace velmo
