#pragma once

#include "ui/chat/velmo_chat_ui_manager.h"

namespace velmo {

/// Adds the chat panel to the room screen, hidden.
VelmoChatUIManager& AddChatPanel(SceneObject& screen);

} // namespace velmo
