/*
 * Keeps a voice session in step with the room. Setters only record a wish or stop the sending;
 * `FollowRoom`, run by each `Update`, creates the session and starts sending again. Player states
 * are refreshed after it, so they read the current session.
 */
#include "platform/audio/scene/voice_comms.h"

#include "platform/audio/scene/sound.h"
#include "platform/audio/voice/voice_session.h"
#include "platform/scene/world.h"

#include <charconv>

namespace velmo {

using transport::NoPeer;
using transport::PeerId;

std::string VoiceIdOf(PeerId peer)
{
    return std::to_string(peer);
}

// Defined here because `unique_ptr` needs the complete `VoiceSession` to destroy it.
VoiceComms::VoiceComms() = default;
VoiceComms::~VoiceComms() = default;

bool VoiceComms::IsInRoom() const
{
    return LocalId() != NoPeer;
}

std::string VoiceComms::LocalPlayerName() const
{
    return IsInRoom() ? VoiceIdOf(LocalId()) : "";
}

Handle<VoicePlayerState> VoiceComms::FindPlayer(const std::string& voiceId)
{
    PeerId peer = NoPeer;
    std::from_chars(voiceId.data(), voiceId.data() + voiceId.size(), peer);
    // Turning the number back into text rejects partial and unusual spellings: "12x" parses as 12
    // and "007" as 7, yet neither matches its id.
    if (!IsInRoom() || peer == NoPeer || VoiceIdOf(peer) != voiceId)
        return {};
    // An unknown peer gets a fresh state here, which `Update` follows from then on.
    return peer == LocalId() ? localState_ : remoteStates_[peer];
}

void VoiceComms::SetMuted(bool muted)
{
    muted_ = muted;
    if (session_)
        session_->SetMuted(muted);
}

void VoiceComms::SetMicrophoneName(std::string name)
{
    // `exchange` returns the old name, so the comparison is old against new, and an unchanged name
    // does not interrupt the sending.
    if (std::exchange(microphoneName_, std::move(name)) != microphoneName_ && session_)
        session_->StopSending();
}

bool VoiceComms::IsMicrophoneMissing() const
{
    return session_ && session_->IsSending() && !session_->MicrophoneWorks();
}

void VoiceComms::ResetMicrophoneCapture()
{
    if (!session_)
        return;
    session_->StopSending();
    Sound().RestartMicrophones();
}

void VoiceComms::Update()
{
    FollowRoom();
    const auto follow = [this](VoicePlayerState& state, PeerId peer) {
        state.Follow(session_ ? session_->ActivityOf(peer) : audio::VoiceActivity{}, GetWorld().DeltaTime());
    };
    follow(localState_, LocalId());
    for (auto& [peer, state] : remoteStates_)
        follow(state, peer);
}

void VoiceComms::OnDisable()
{
    session_.reset();
}

PeerId VoiceComms::LocalId() const
{
    return voicePath ? voicePath->LocalId() : NoPeer;
}

void VoiceComms::FollowRoom()
{
    // A session belongs to one local id, so leaving the room or returning under another id ends
    // it.
    if (session_ && session_->LocalId() != LocalId())
        session_.reset();
    if (!IsInRoom())
        return;
    if (!session_) {
        session_ = std::make_unique<audio::VoiceSession>(Sound(), voicePath);
        // Mute is applied before sending can start, so a choice made outside the room holds from
        // the first frame.
        session_->SetMuted(muted_);
    }
    if (!broadcaster_ || !broadcaster_->IsRunning())
        session_->StopSending();
    else if (!session_->IsSending())
        session_->StartSending(microphoneName_);
}

} // namespace velmo
