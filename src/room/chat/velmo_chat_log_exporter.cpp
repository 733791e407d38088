/*
 * Keeps the visible lines of a visit as the chat manager announces them, and turns them into text
 * when the chat ends. Everything hangs on the subscriptions made at creation: connecting empties
 * the log, each announced line is appended, and disconnecting writes the file if configured.
 * Disconnecting does not empty the log, so the manager can still fetch the final text afterwards.
 */
#include "room/chat/velmo_chat_log_exporter.h"

#include "core/game/velmo_game_manager.h"
#include "platform/system/app_info.h"
#include "platform/system/wall_clock.h"
#include "room/chat/velmo_chat_manager.h"

namespace velmo {

void VelmoChatLogExporter::OnCreate()
{
    // Dereferenced untested, so the manager must have claimed its instance before this component
    // is created.
    VelmoChatManager& chat = *VelmoChatManager::Instance();
    chat.OnGetMessage.Subscribe(this, &VelmoChatLogExporter::AddChatLogEntry);
    chat.OnChatConnected.Subscribe(this, &VelmoChatLogExporter::ClearChatLogs);
    chat.OnChatDisconnected.Subscribe(this, &VelmoChatLogExporter::ExportChatLogs);
    chat.OnChatDisconnectedFunc = [this] { return GetChatLogStrings(); };
    // The return type is spelled out because a lambda would otherwise return a copy, and the
    // reference handed on would dangle.
    chat.OnOtherPlayerJoined = [this]() -> const std::vector<ChatLog>& { return GetChatLogs(); };
}

void VelmoChatLogExporter::AddChatLogEntry(const MessageInfo& info)
{
    chatLogs.push_back({info, FormatTime(Clock().Now(), "yyyy-MM-dd HH:mm:ss")});
}

std::string VelmoChatLogExporter::GetChatLogStrings() const
{
    log::Info("チャットログを文字列として取得");
    std::string text;
    // A null name or text counts as empty. "Aki" saying "hello" gives "Aki:hello" and a line
    // break; no lines give an empty string.
    for (const ChatLog& line : chatLogs)
        text += Format("{}:{}\n", line.SenderNickName.value_or(""), line.Message.value_or(""));
    log::Info("Chat logs: {} lines", chatLogs.size());
    return text;
}

void VelmoChatLogExporter::ExportChatLogs() const
{
    if (!VelmoGameManager::Instance()->Config().DebugChatExportOnDisconnected())
        return;
    log::Info("ログ書き出し");
    std::string text;
    for (const ChatLog& line : chatLogs) {
        text += Format("{}({}):{}\n", line.SenderNickName.value_or(""), line.SenderUserId.value_or(""),
                       line.Message.value_or(""));
    }

    const Path file = App().dataFolder / "ChatLog" / (FormatTime(Clock().Now(), "yyyyMMdd_HHmmss") + ".txt");
    // A failure here must not keep the rest of the leaving, with its exit notice, from happening.
    try {
        std::filesystem::create_directories(file.parent_path());
        WriteFileAtomically(file, AsBytes(text));
        log::Info("Chat logs exported: {}", file.string());
    } catch (const std::runtime_error& error) {
        // File system errors from creating the folder derive from std::runtime_error, so they end
        // here too.
        log::Error("The chat log was not exported: {}", error.what());
    }
}

} // namespace velmo
