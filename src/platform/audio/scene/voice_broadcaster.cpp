/*
 * Registers itself with `VoiceComms`, whose next update begins the sending.
 */
#include "platform/audio/scene/voice_broadcaster.h"

#include "platform/audio/scene/voice_comms.h"

namespace velmo {

void VoiceBroadcaster::StartBroadcast(VoiceComms& comms)
{
    comms.broadcaster_ = this;
}

} // namespace velmo
