#pragma once

#include "platform/net/network_component.h"
#include "room/prototypes/voice_comms_text_chat.h"

namespace velmo {

/// Lets a prototype's player speak and hear from its start. It needs a `VoiceBroadcaster` on its object.
class PlayerVoice : public NetworkComponent {
private:
    void Start() override
    {
        if (IsServer())
            Identity().Owner()->AdmitToVoice();
        if (IsLocalPlayer())
            Object().GetComponent<VoiceBroadcaster>()->StartBroadcast(*VoiceCommsTextChat::Instance()->voiceComms);
    }
};

} // namespace velmo
