#pragma once

#include "room/prototypes/voice_comms_text_chat.h"

#include <deque>

namespace velmo {

/// The controls of the `VoiceCommsTextChat` on its object, and its latest lines.
class TextChatGUI : public Component {
private:
    void Start() override;
    void OnDebugGui(DebugGui& gui) override;
    void AddLine(const std::string& sender, bool isPrivate, const std::string& recipient, const std::string& message);

    Handle<VoiceCommsTextChat> chat_;
    std::string recipient_;
    std::string message_;
    std::deque<std::string> lines_;
};

} // namespace velmo
