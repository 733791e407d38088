#pragma once

#include "room/prototypes/simple_multiplayer_controller.h"

namespace velmo {

/// A field in the bottom left corner that keeps a room id at hand while the controller's own fields are hidden.
class SimpleMultiplayerGUI : public Component {
public:
    std::string roomId;
    Handle<SimpleMultiplayerController> multiplayerController;

private:
    void OnDebugGui(DebugGui& gui) override
    {
        const auto bottom = static_cast<float>(GetWorld().screen.size.height);
        roomId = gui.TextField({10, bottom - 54, 150, 44}, roomId, SimpleMultiplayerController::MaxTextLength);
    }
};

} // namespace velmo
