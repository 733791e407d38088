#include "platform/audio/scene/voice_player_state.h"

#include "platform/audio/voice/voice_activity.h"

#include <algorithm>
#include <cmath>

namespace velmo {
namespace {

/// Speech also ends without saying so: by muting, by leaving, or with its last packet lost.
constexpr float SilenceTimeoutSeconds = 0.25f;
constexpr float FallSeconds = 0.1f;

} // namespace

void VoicePlayerState::Follow(const audio::VoiceActivity& activity, float deltaTime)
{
    secondsSincePacket_ = activity.frame == frame_ ? secondsSincePacket_ + deltaTime : 0;
    frame_ = activity.frame;
    speaking_ = activity.speaking && secondsSincePacket_ < SilenceTimeoutSeconds;
    amplitude_ = speaking_ ? std::max(activity.level, amplitude_ * std::exp(-deltaTime / FallSeconds)) : 0;
}

} // namespace velmo
