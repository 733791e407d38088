/*
 * Passes a clip's samples to the world's sound engine, independently of `clip` and `playing_`.
 */
#include "platform/audio/scene/audio_source.h"

#include "platform/audio/scene/sound.h"

namespace velmo {

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& sound) const
{
    if (sound)
        Sound().PlayOnce(sound->samples);
}

} // namespace velmo
