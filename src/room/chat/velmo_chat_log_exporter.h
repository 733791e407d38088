#pragma once

#include "platform/scene/component.h"
#include "room/chat/chat_log.h"

#include <vector>

namespace velmo {

/// Keeps every line that this user may see, from the beginning of one visit to the beginning of the next. It sits
/// on the chat manager's object.
class VelmoChatLogExporter : public Component {
public:
    /// Oldest first.
    const std::vector<ChatLog>& GetChatLogs() const { return chatLogs; }
    /// "name:text\n" for each line, private ones included.
    std::string GetChatLogStrings() const;
    /// Writes the log into the data folder, but only while the configuration asks for that.
    void ExportChatLogs() const;

private:
    void OnCreate() override;

    void AddChatLogEntry(const MessageInfo& info);
    void ClearChatLogs() { chatLogs.clear(); }

    std::vector<ChatLog> chatLogs;
};

} // namespace velmo
