/*
 * Joins microphone, network path and speaker: captured frames go through Send to the path, and
 * arriving packets go to the receiver that the engine plays.
 */
#include "platform/audio/voice/voice_session.h"

namespace velmo::audio {

VoiceSession::VoiceSession(SoundEngine& engine, std::shared_ptr<transport::VoicePath> path)
    : engine_(engine)
    , path_(std::move(path))
    , localId_(path_->LocalId())
{
    engine_.Play(receiver_);
    // The callback holds its own share of the receiver instead of `this`, so it does not depend on
    // the session's lifetime.
    path_->SetReceiver(
        [receiver = receiver_](transport::PeerId speaker, ByteView packet) { receiver->Receive(speaker, packet); });
}

VoiceSession::~VoiceSession()
{
    path_->SetReceiver(nullptr);
    engine_.Stop(*receiver_);
}

void VoiceSession::StartSending(const std::string& microphone)
{
    tap_.emplace(engine_.OpenMicrophone(microphone), [this](const Frame& frame) { Send(frame); });
}

void VoiceSession::SetMuted(bool muted)
{
    // Send holds this lock until its packet has been handed to the path, so one under way finishes
    // first and later frames see `muted_`.
    const std::scoped_lock lock(senderMutex_);
    muted_ = muted;
    // Muting produces no closing packet to clear the indicator, so it is cleared here.
    ownActivity_.speaking &= !muted;
}

VoiceActivity VoiceSession::ActivityOf(transport::PeerId speaker)
{
    if (speaker != localId_)
        return receiver_->ActivityOf(speaker);
    const std::scoped_lock lock(senderMutex_);
    return ownActivity_;
}

void VoiceSession::Send(const Frame& frame)
{
    const std::scoped_lock lock(senderMutex_);
    if (const std::optional<VoicePacket> packet = sender_.Process(frame, muted_)) {
        ownActivity_.Note(*packet);
        path_->Send(WriteVoicePacket(*packet));
    }
}

} // namespace velmo::audio
