#pragma once

#include "platform/audio/scene/audio_clip.h"
#include "platform/scene/component.h"

namespace velmo {

class AudioSource : public Component {
public:
    /// What `Play` feeds to the analyser on the same object. It is the user's own voice, so it never reaches the
    /// speaker.
    std::shared_ptr<const AudioClip> clip;

    void Play() { playing_ = true; }
    void Stop() { playing_ = false; }
    bool IsPlaying() const { return playing_ && clip; }

    /// Plays a sound aloud, over whatever else is heard. Null plays nothing.
    void PlayOneShot(const std::shared_ptr<const AudioClip>& sound) const;

private:
    bool playing_ = false;
};

} // namespace velmo
