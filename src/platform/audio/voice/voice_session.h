#pragma once

#include "platform/audio/engine/sound_engine.h"
#include "platform/audio/voice/voice_receiver.h"
#include "platform/audio/voice/voice_sender.h"
#include "platform/transport/voice_path.h"

namespace velmo::audio {

/// Talking and listening during one stay in a room. It is driven from the main thread, but sound passes between
/// the devices' threads and the network's alone.
class VoiceSession {
public:
    VoiceSession(SoundEngine& engine, std::shared_ptr<transport::VoicePath> path);
    ~VoiceSession();

    transport::PeerId LocalId() const { return localId_; }

    /// Sends this microphone, the default one for an empty name, in place of any other.
    void StartSending(const std::string& microphone);
    void StopSending() { tap_.reset(); }
    bool IsSending() const { return tap_.has_value(); }
    /// Whether the microphone that is being sent has a device that works.
    bool MicrophoneWorks() const { return tap_ && tap_->Works(); }

    /// Once this has returned from muting, no further packet leaves.
    void SetMuted(bool muted);

    VoiceActivity ActivityOf(transport::PeerId speaker);

private:
    void Send(const Frame& frame);

    SoundEngine& engine_;
    std::shared_ptr<transport::VoicePath> path_;
    transport::PeerId localId_;
    std::shared_ptr<VoiceReceiver> receiver_ = std::make_shared<VoiceReceiver>();

    std::mutex senderMutex_;
    VoiceSender sender_;
    VoiceActivity ownActivity_;
    bool muted_ = false;

    std::optional<MicrophoneTap> tap_; // last, so that it stops calling first
};

} // namespace velmo::audio
