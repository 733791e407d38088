#pragma once

#include "platform/scene/component.h"

namespace velmo {

/// Lists the prototypes' players at the right edge, with their voice ids and who is speaking.
class PlayerListGUI : public Component {
private:
    void OnDebugGui(DebugGui& gui) override;
};

} // namespace velmo
