#pragma once

#include "platform/audio/scene/voice_comms.h"
#include "platform/scene/one_per_world.h"

namespace velmo {

/// Gives the rest of the application the voice chat on the same object, and this peer's voice identity.
class VelmoVoiceCommsManager : public Component, public OnePerWorld<VelmoVoiceCommsManager> {
public:
    /// What the mute control shows. The voice start-up ends on this, so nobody is heard against their choice.
    bool mutedByUser = false;

    Handle<VoiceComms> VoiceComm();
    std::string GetVoiceName() { return VoiceComm()->LocalPlayerName(); }

protected:
    void Start() override;
    void Update() override;

private:
    Handle<VoiceComms> voiceComms;
};

} // namespace velmo
