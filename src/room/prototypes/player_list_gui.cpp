/*
 * Builds its text anew on each GUI call from the shared player list, so nothing has to be kept in
 * step as players come and go. An empty list draws nothing.
 */
#include "room/prototypes/player_list_gui.h"

#include "platform/system/text.h"
#include "room/prototypes/net_player_test.h"
#include "room/prototypes/voice_comms_text_chat.h"

namespace velmo {

namespace {

std::string Describe(const NetPlayerTest& player)
{
    std::string text = player.playerName.Value().value_or("名前なし");
    if (player.IsLocalPlayer())
        text += "（自分）";
    const auto chat = VoiceCommsTextChat::Instance();
    // Speech is looked up by the synced voice id. A player without an id, or a scene without a
    // chat, gets a line with the name alone.
    if (const NullableString& id = player.voiceId.Value(); id && chat) {
        const Handle<VoicePlayerState> voice = chat->voiceComms->FindPlayer(*id);
        text += Format(" ID {}{}", *id, voice && voice->IsSpeaking() ? " 発話中" : "");
    }
    return OnOneLine(text);
}

} // namespace

void PlayerListGUI::OnDebugGui(DebugGui& gui)
{
    const NetPlayerTest::List& players = NetPlayerTest::PlayerList();
    if (players.empty())
        return;
    std::string text = Format("参加者 {}人", players.size());
    for (const Handle<NetPlayerTest>& player : players)
        text += "\n" + Describe(*player);
    gui.Label({static_cast<float>(GetWorld().screen.size.width) - 240, 50, 230, 200}, text);
}

} // namespace velmo
