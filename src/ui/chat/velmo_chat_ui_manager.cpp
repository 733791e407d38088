/*
 * Carries chat lines both ways between the panel's controls and the chat manager. An arriving
 * message is checked for whether it concerns this user, waits in a queue while the panel is
 * hidden, and becomes a bubble once the names it needs are known. A typed line goes out with the
 * recipient that the sending controls give, and a refusal comes back as a notice. `Init` prepares
 * each visit, and a chat disconnect empties the log, the input and the queue.
 */
#include "ui/chat/velmo_chat_ui_manager.h"

#include "core/game/velmo_game_manager.h"
#include "room/chat/velmo_chat_manager.h"
#include "room/connection/velmo_room_manager.h"
#include "ui/chat/chat_log_ui.h"

#include <ranges>

namespace velmo {

namespace {

constexpr double NickNameRetrySeconds = 0.1;
constexpr float ScrolledToEnd = 1;

/// Empty while that user is not in the room, or has no nick name yet.
std::string NickNameOf(const NullableString& userId)
{
    const Handle<VelmoPlayerManager> player = VelmoPlayerManager::WithUserId(userId);
    return player ? player->playerNickName.Value().value_or("") : "";
}

} // namespace

void VelmoChatUIManager::Init()
{
    ResetSendTarget();
    // Later visits stop here, since a second set of subscriptions would give two bubbles for each
    // message.
    if (std::exchange(_initialized, true))
        return;
    VelmoGameManager::Instance()->RoomManager<VelmoRoomManager>()->OnPlayerListUpdated.Subscribe(
        this, [this](const VelmoPlayerManager::List&) { UpdateSendTargetDropdownOptions(); });
    VelmoChatManager::Instance()->OnGetMessage.Subscribe(this, &VelmoChatUIManager::UpdateChatLog);
    VelmoChatManager::Instance()->OnChatDisconnected.Subscribe(this, &VelmoChatUIManager::RemoveChatLogs);
    VelmoChatManager::Instance()->OnMessageRefused.Subscribe(this, &VelmoChatUIManager::ShowRefusal);
}

void VelmoChatUIManager::OnCreate()
{
    sendTargetDropdown->onValueChanged.Subscribe(this, &VelmoChatUIManager::OnSendTargetDropdownValueChanged);
    privateSendToggle->onValueChanged.Subscribe(this, &VelmoChatUIManager::SetPrivateSendValue);
    sendChatButton->onClick.Subscribe(this, &VelmoChatUIManager::SendChat);
    chatInputField->onEndEdit.Subscribe(this, &VelmoChatUIManager::OnEndEditSendChatInputField);
    if (closeButton)
        closeButton->onClick.Subscribe(this, [this] { chatGroupRoot->SetActive(false); });
}

void VelmoChatUIManager::OnEnable()
{
    while (!taskQueue.empty()) {
        log::Info("タスクがキューされているので実行 残り{0}", taskQueue.size());
        // Taken off the queue before it runs, so that a task may itself add to the queue or clear
        // it without upsetting this loop. Tasks run in the order in which they came.
        const std::function<void()> task = std::move(taskQueue.front());
        taskQueue.pop_front();
        task();
    }
}

// Runs the task at once if the panel is shown, and otherwise leaves it for `OnEnable`. `what`
// serves only the log.
void VelmoChatUIManager::RunWhenShown(std::string_view what, std::function<void()> task)
{
    if (Object().IsShown())
        return task();
    log::Info("チャットパネルが表示されるまで{}を待機", what);
    taskQueue.push_back(std::move(task));
}

void VelmoChatUIManager::SendChat()
{
    // Hidden before the attempt, because hiding it afterwards could wipe out the notice of this
    // very refusal.
    sendRefusedNotice->Object().SetActive(false);
    // The text is cleared only on success, so a line that was not sent can be shortened or tried
    // again.
    if (VelmoChatManager::Instance()->SendTextMessage(chatInputField->text, IsPrivate(), CurrentRecipientUserId()))
        chatInputField->text.clear();
}

void VelmoChatUIManager::ShowRefusal(ChatBudget::Refusal refusal)
{
    switch (refusal) {
    case ChatBudget::Refusal::TooLong:
        sendRefusedNotice->text = "メッセージが長すぎるため送信できませんでした。いくつかに分けて送ってください";
        break;
    case ChatBudget::Refusal::SenderSpent:
        sendRefusedNotice->text =
            "続けて送れるメッセージの量を超えました。少し時間をおいてから、もう一度送ってください";
        break;
    default: sendRefusedNotice->text = "この相談室ではこれ以上メッセージを送信できません";
    }
    sendRefusedNotice->Object().SetActive(true);
}

// Editing can also end without Enter, and the text then stays unsent in the field. After sending,
// the field is selected again for the next line.
void VelmoChatUIManager::OnEndEditSendChatInputField()
{
    if (!GetWorld().input.IsHeld(Key::Enter))
        return log::Info("Enterキー以外で編集が終了したので送信しない");
    SendChat();
    chatInputField->Select();
}

void VelmoChatUIManager::UpdateChatLog(const MessageInfo& info)
{
    if (!VelmoChatManager::IsFor(VelmoGameManager::Instance()->UserId(), info))
        return log::Info("送信者も受信者も自分ではない個人メッセージのためUIを追加しない");
    log::Info("チャットログUIを更新 SenderId={} RecipientId={}", info.SenderUserId.value_or(""),
              info.RecipientUserId.value_or(""));
    // The task holds its own copy of the message, as it may run long after this call has returned.
    RunWhenShown("チャットログUIの更新", [this, info] { StartRoutine(AddBubble(info)); });
}

// Takes the message by value, because the routine goes on after its caller has returned. A name
// missing from the message is looked up among the players in the room every 0.1 seconds, and no
// bubble appears until it is found.
Routine VelmoChatUIManager::AddBubble(MessageInfo info)
{
    std::string sender = info.SenderNickName.value_or("");
    while (sender.empty()) {
        log::Info("送信者ニックネームがSenderUserId[{}]で取得できるまで待機", info.SenderUserId.value_or(""));
        sender = NickNameOf(info.SenderUserId);
        if (sender.empty())
            co_await Seconds(NickNameRetrySeconds);
    }

    // A replay reaches one who returns before their own nick name does, and without it the line would look public.
    std::string recipient = info.IsPrivate ? info.RecipientNickName.value_or("") : "";
    while (info.IsPrivate && recipient.empty()) {
        recipient = NickNameOf(info.RecipientUserId);
        if (recipient.empty())
            co_await Seconds(NickNameRetrySeconds);
    }
    // `SetLog` treats a line as private if its recipient is not empty, so any name here is enough
    // for the simulation.
    if (forceSimulateAsPrivate)
        recipient = VelmoRoomManager::LocalPlayerNickName();

    const bool fromMe = info.SenderUserId == VelmoGameManager::Instance()->UserId() && !forceSimulateFromOther;
    SceneObject& bubble = logArea->Instantiate(chatLogTemplate, "Bubble");
    bubble.GetComponent<ChatLogUI>()->SetLog(sender, info.Message.value_or(""), fromMe, recipient);
    scrollView->position = ScrolledToEnd;
}

void VelmoChatUIManager::RemoveChatLogs()
{
    log::Info("チャットログUIを全て破棄");
    // A copy of the list, so that destroying the bubbles cannot change what the loop is walking
    // over.
    const std::vector<SceneObject*> bubbles = logArea->Children();
    for (SceneObject* bubble : bubbles | std::views::reverse)
        bubble->Destroy();
    // The next one to log in here may be somebody else.
    chatInputField->text.clear();
    sendRefusedNotice->Object().SetActive(false);
    // Bubbles still waiting belong to the chat that has ended and would otherwise appear when the
    // panel is next shown.
    if (!taskQueue.empty()) {
        log::Info("タスクキューをクリア");
        taskQueue.clear();
    }
}

} // namespace velmo
