#pragma once

#include "platform/phone/permissions.h"

namespace velmo {

/// Asks once for the microphone, unless it has been granted.
class MicPermission : public Component {
private:
    void Start() override
    {
        if (!Permissions().IsGranted(MicrophonePermission))
            Permissions().Request(MicrophonePermission);
    }
};

} // namespace velmo
