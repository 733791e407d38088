#pragma once

#include "platform/scene/component.h"

namespace velmo {

class VoiceComms;

/// The part of a player object that speaks for its user.
class VoiceBroadcaster : public Component {
public:
    /// For the local player's object only: the microphone is sent from now until the object is hidden or destroyed.
    void StartBroadcast(VoiceComms& comms);
};

} // namespace velmo
