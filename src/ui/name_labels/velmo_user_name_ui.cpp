#include "ui/name_labels/velmo_user_name_ui.h"

#include "core/game/velmo_game_manager.h"
#include "room/sync/online_avatar_manager.h"
#include "room/sync/room_framing.h"
#include "room/voice/velmo_voice_comms_manager.h"

namespace velmo {

namespace {

constexpr double SetUpDelay = 1;

/// The offset falls by so much between the usual shape and the narrowest, and between the usual and the widest.
constexpr float NarrowestAspect = 0.7F;
constexpr float UsualAspect = 1.7777F;
constexpr float WidestAspect = 2.8F;
constexpr float NarrowDrop = 135;
constexpr float WideDrop = 35;

/// The least distance from the hair to the label's centre, in screen units.
constexpr float CrownClearance = 20;

} // namespace

void VelmoUserNameUI::Initialize(VelmoPlayerManager& player)
{
    if (!Object().IsShown())
        return;
    _player = player;
    playerHeadTransform = {};
    staffIconImage->Object().SetActive(player.objectRole.Value() == PlayerRole::Host);
    StartRoutine(SetUp());
}

Routine VelmoUserNameUI::SetUp()
{
    playerNameLabel->text.clear();
    co_await Seconds(SetUpDelay);
    while (_player && _player->playerNickName.Value().value_or("").empty())
        co_await NextFrame();
    if (!_player)
        co_return;
    playerNameLabel->text = *_player->playerNickName.Value();
    // The log names the player by its object, never by what the user is called.
    const NetId id = _player->Identity().Id();
    log::Info("ユーザー名表示UIの名前を設定 -> [player {}]", id);

    while (_player && !_player->AvatarManager()) {
        log::Info("player {}のアバターの特定に失敗 1秒後に再試行", id);
        co_await Seconds(SetUpDelay);
    }
    if (!_player)
        co_return;
    log::Info("player {}のアバターを特定 ={}", id, _player->Object().name);
    playerHeadTransform = _player->AvatarManager()->CameraTrans();
    FollowHead();
}

void VelmoUserNameUI::Update()
{
    if (!_player) {
        log::Info("名前ラベルに対応するプレイヤーが存在しなくなったので名前ラベル削除");
        return Object().Destroy();
    }
    if (VelmoGameManager::Instance()->Config().Platform() == PlatformEnum::Mobile)
        Object().SetSiblingIndex(_player->PositionIndex() - 1);
    else
        FollowHead();
    ShowSpeaking();
}

float VelmoUserNameUI::OffsetAt(float aspect) const
{
    if (aspect <= UsualAspect)
        return verticalOffset - NarrowDrop * Clamp01((UsualAspect - aspect) / (UsualAspect - NarrowestAspect));
    return verticalOffset - WideDrop * Clamp01((aspect - UsualAspect) / (WidestAspect - UsualAspect));
}

void VelmoUserNameUI::FollowHead() const
{
    const Handle<Camera> camera = Camera::Main();
    if (!playerHeadTransform || !camera)
        return;
    const Vector3 head = playerHeadTransform->Position();
    const Vector3 crown = playerHeadTransform->Parent()->PointToWorld(UpAxis * RoomFraming::CrownHeight);
    Vector3 point = camera->WorldToScreenPoint(head);
    // The offset does not grow with the picture, and in a large or a narrow one would put the label over the face.
    point.y = std::min(point.y - OffsetAt(camera->Aspect()), camera->WorldToScreenPoint(crown).y - CrownClearance);
    GetTransform().localPosition = point;
}

void VelmoUserNameUI::ShowSpeaking()
{
    const Handle<VelmoVoiceCommsManager> voice = VelmoVoiceCommsManager::Instance();
    const NullableString& voiceId = _player->voiceId.Value();
    if (!_voicePlayerState && voice && voiceId && !voiceId->empty())
        _voicePlayerState = voice->VoiceComm()->FindPlayer(*voiceId);
    if (!_voicePlayerState)
        return;

    if (!_voicePlayerState->IsSpeaking()) {
        voiceChatStateIndicator->sprite = notSpeakingSprite;
    } else if (GetWorld().Time() >= nextChangeTime) {
        voiceChatStateIndicator->sprite = speakingSprites.at(currentSpriteIndex);
        currentSpriteIndex = (currentSpriteIndex + 1) % speakingSprites.size();
        nextChangeTime = GetWorld().Time() + spriteChangeInterval;
    }
}

} // namespace velmo
