#pragma once

#include "platform/audio/samples.h"

#include <memory>

namespace velmo {

struct AudioClip {
    audio::Samples samples;
};

/// Two soft notes that rise, for someone who arrives.
std::shared_ptr<const AudioClip> MakeJoinChime();

/// The same notes falling, for someone who leaves.
std::shared_ptr<const AudioClip> MakeLeaveChime();

} // namespace velmo
