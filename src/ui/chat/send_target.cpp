/*
 * Decides who gets a typed line. A counselor picks from the dropdown, while any other role has a
 * toggle that aims at the host. Option 0 of the dropdown means everyone and option n stands for
 * `sendTargets_[n - 1]`, so options and targets are changed together. The choice itself is kept as
 * a user ID, which stays valid when a rebuild moves that user to another position.
 */
#include "core/game/velmo_game_manager.h"
#include "room/connection/velmo_player_manager.h"
#include "ui/chat/velmo_chat_ui_manager.h"

#include <algorithm>

namespace velmo {

namespace {

constexpr auto EveryoneOption = "全員に送信する";

bool IsCounselor()
{
    return VelmoGameManager::Instance()->CurrentRole() == RoleEnum::Counselor;
}

// None if there is no host or the host has no user ID yet. `IsPrivate` is still true then, and
// `SendChat` passes it separately, so the case stays distinct from a public line.
NullableString HostUserId()
{
    const Handle<VelmoPlayerManager> host = VelmoPlayerManager::HostPlayer();
    if (host && host->playerUserId.Value())
        return host->playerUserId.Value();
    log::Error("ホストプレイヤーの取得を試みたが見つからなかった");
    return std::nullopt;
}

} // namespace

bool VelmoChatUIManager::IsPrivate() const
{
    return IsCounselor() ? sendTargetDropdown->Value() != 0 : privateSendToggle->IsOn();
}

NullableString VelmoChatUIManager::CurrentRecipientUserId() const
{
    if (!IsPrivate()) {
        log::Info("プライベート送信フラグがないので送信ターゲットとしてnullを返却");
        return std::nullopt;
    }
    const NullableString recipient = IsCounselor() ? _savedSendTargetUserId : HostUserId();
    if (recipient) {
        log::Info("送信ターゲットとして[{0}]を返却 自身のロール={1}", *recipient,
                  ToString(VelmoGameManager::Instance()->CurrentRole()));
    }
    return recipient;
}

void VelmoChatUIManager::ResetSendTarget()
{
    sendTargetDropdown->Object().Parent()->SetActive(IsCounselor());
    privateSendToggle->Object().Parent()->SetActive(!IsCounselor());
    sendTargetDropdown->SetOptions({EveryoneOption});
    sendTargets_.clear();
    _savedSendTargetUserId.reset();
    recipientLeftNotice->SetActive(false);
}

// Only logs, because `IsPrivate` reads the toggle itself at the moment of sending.
void VelmoChatUIManager::SetPrivateSendValue(bool isPrivate) const
{
    log::Info("プライベート送信モードの変更 -> {0}", isPrivate);
}

void VelmoChatUIManager::OnSendTargetDropdownValueChanged(int value)
{
    if (value == 0) {
        log::Info("送信先は全員");
        _savedSendTargetUserId.reset();
    } else {
        // Option 1 is `sendTargets_[0]`. Were the options ever longer than the targets, `at` would
        // throw rather than pick a wrong recipient.
        const SendTarget& target = sendTargets_.at(value - 1);
        _savedSendTargetUserId = target.userId;
        if (!VelmoPlayerManager::WithUserId(target.userId))
            log::Error("ユーザーID[{}]でプレイヤーの特定に失敗", target.userId);
    }
    log::Info("チャット送信ターゲットを更新 -> {0}({1})", _savedSendTargetUserId.value_or(""), value);
    // The option of one who has left goes once it is no longer the chosen one.
    if (recipientLeftNotice->IsActive())
        UpdateSendTargetDropdownOptions();
}

void VelmoChatUIManager::UpdateSendTargetDropdownOptions()
{
    // A task, so that closing the panel over an open list does not lose the update.
    RunWhenShown("送信先の更新", [this] { StartTask(RebuildSendTargets()); });
}

Routine VelmoChatUIManager::RebuildSendTargets()
{
    // Looks again each frame, so that the options do not change while the user is choosing from
    // the open list.
    while (sendTargetDropdown->isOpen)
        co_await NextFrame();

    // `ListSendTargets` still reads the old list to find a chosen user who has left, so the old
    // list must not be cleared first.
    sendTargets_ = ListSendTargets();
    sendTargetDropdown->SetOptions({EveryoneOption});
    for (int i = 0; i < std::ssize(sendTargets_); ++i) {
        sendTargetDropdown->AddOption(sendTargets_[i].nickName + DropDownLabelPostfix);
        // Restores the choice at its new position. A notification would run
        // `OnSendTargetDropdownValueChanged`, which may ask for yet another rebuild.
        if (sendTargets_[i].userId == _savedSendTargetUserId)
            sendTargetDropdown->SetValueWithoutNotify(i + 1);
    }
    recipientLeftNotice->SetActive(_savedSendTargetUserId && !VelmoPlayerManager::WithUserId(_savedSendTargetUserId));
    log::Info("ドロップダウンを更新した options={}", sendTargetDropdown->Options().size());
}

std::vector<VelmoChatUIManager::SendTarget> VelmoChatUIManager::ListSendTargets() const
{
    std::vector<SendTarget> targets;
    for (const Handle<VelmoPlayerManager>& player : VelmoPlayerManager::PlayerList()) {
        if (!player->IsLocalPlayer() && player->playerUserId.Value() && player->playerNickName.Value())
            targets.push_back({*player->playerUserId.Value(), *player->playerNickName.Value()});
    }
    const auto isChosen = [this](const SendTarget& target) { return target.userId == _savedSendTargetUserId; };
    // If the list was A and B, B is chosen and B leaves, the result is A and then the old entry of
    // B. With no choice made, `isChosen` matches nobody and nothing is carried over.
    if (std::ranges::none_of(targets, isChosen))
        std::ranges::copy_if(sendTargets_, std::back_inserter(targets), isChosen);
    return targets;
}

} // namespace velmo
