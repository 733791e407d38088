#pragma once

#include "platform/audio/scene/voice_comms.h"
#include "platform/scene/world.h"

namespace velmo {

/// A button in the top right corner that mutes the `VoiceComms` on its object.
class MuteController : public Component {
private:
    void Start() override { _comms = Object().GetComponent<VoiceComms>(); }

    void OnDebugGui(DebugGui& gui) override
    {
        const Rect corner{static_cast<float>(GetWorld().screen.size.width) - 160, 10, 150, 30};
        if (gui.Button(corner, _comms->IsMuted() ? "ミュート：オン" : "ミュート：オフ"))
            _comms->SetMuted(!_comms->IsMuted());
    }

    Handle<VoiceComms> _comms;
};

} // namespace velmo
