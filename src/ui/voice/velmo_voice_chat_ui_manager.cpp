#include "ui/voice/velmo_voice_chat_ui_manager.h"

#include "room/connection/velmo_player_manager.h"
#include "room/voice/velmo_voice_comms_manager.h"

namespace velmo {

namespace {

constexpr float FillPerAmplitude = 5;

} // namespace

void VelmoVoiceChatUIManager::ToggleMute()
{
    ChooseMuted(!isMuted);
    VelmoVoiceCommsManager::Instance()->VoiceComm()->SetMuted(isMuted);
    UpdateMicIndicatorMute();
    log::Info("ミュート設定の変更 -> {0}", isMuted);
}

void VelmoVoiceChatUIManager::OnDisconnected()
{
    ChooseMuted(false);
    muteButton->Object().GetComponent<Image>()->sprite = micNormalSprite;
}

void VelmoVoiceChatUIManager::OnEnable()
{
    ChooseMuted(false);
    UpdateMicIndicatorMute();
}

void VelmoVoiceChatUIManager::Start()
{
    muteButton->onClick.Subscribe(this, &VelmoVoiceChatUIManager::ToggleMute);
}

void VelmoVoiceChatUIManager::Update()
{
    if (const bool missing = VelmoVoiceCommsManager::Instance()->VoiceComm()->IsMicrophoneMissing();
        missing != microphoneMissing) {
        microphoneMissing = missing;
        log::Info("マイクの状態の変更 -> {0}", missing ? "使用不可" : "使用可");
        UpdateMicIndicatorMute();
    }
    if (isMuted || microphoneMissing)
        return;
    // Nothing is known in the first second of a visit, and a full indicator would pass for a loud voice.
    const Handle<VoicePlayerState> voice = MyVoicePlayerStete();
    volumeIndicator->SetFillAmount(voice && voice->IsSpeaking() ? voice->Amplitude() * FillPerAmplitude : 0);
}

Handle<VoicePlayerState> VelmoVoiceChatUIManager::MyVoicePlayerStete()
{
    // The screen appears a few frames before the local player at every entry, so its absence is worth no warning.
    const Handle<VelmoPlayerManager> player = VelmoPlayerManager::LocalPlayer();
    if (_myVoicePlayerStete || !player)
        return _myVoicePlayerStete;
    if (const std::string voiceId = player->voiceId.Value().value_or(""); !voiceId.empty()) {
        _myVoicePlayerStete = VelmoVoiceCommsManager::Instance()->VoiceComm()->FindPlayer(voiceId);
        if (!_myVoicePlayerStete)
            log::Warning("ボイスID[{0}]の音声の状態が見つかりません", voiceId);
    }
    return _myVoicePlayerStete;
}

void VelmoVoiceChatUIManager::ChooseMuted(bool muted)
{
    isMuted = muted;
    VelmoVoiceCommsManager::Instance()->mutedByUser = muted;
}

void VelmoVoiceChatUIManager::UpdateMicIndicatorMute()
{
    muteButton->Caption()->text = microphoneMissing ? MissingCaption : MuteCaption;
    missingMark->SetEnabled(microphoneMissing);
    // A missing microphone is drawn full and still, as a muted one is: no level is there to show.
    const bool still = isMuted || microphoneMissing;
    volumeIndicator->sprite = microphoneMissing ? micMissingSprite : isMuted ? micMuteSprite : micNormalSprite;
    volumeIndicatorBackground->SetEnabled(!still);
    if (const std::optional<Color> color = Color::FromHtml(still ? FillColorMuted : FillColorUnmuted))
        volumeIndicator->color = color;
    if (still)
        volumeIndicator->SetFillAmount(1);
}

} // namespace velmo
