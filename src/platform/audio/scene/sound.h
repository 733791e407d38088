#pragma once

#include "platform/audio/engine/sound_engine.h"

namespace velmo {

/// The current world's speaker and microphones, on the `audio::SoundDevices` that the world was provided with.
audio::SoundEngine& Sound();

} // namespace velmo
