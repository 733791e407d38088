#pragma once

#include "platform/audio/scene/voice_broadcaster.h"
#include "platform/audio/scene/voice_player_state.h"
#include "platform/audio/scene/voice_text_channel.h"
#include "platform/transport/voice_path.h"

#include <map>
#include <string>

namespace velmo {

namespace audio {
class VoiceSession;
}

/// The name by which voice chat knows a peer.
std::string VoiceIdOf(transport::PeerId peer);

/// Voice chat. It plays the others whenever the application is in a room, and sends the microphone only while the
/// local player's `VoiceBroadcaster` is there too.
class VoiceComms : public Component {
public:
    VoiceComms();
    ~VoiceComms() override;

    /// The path that the network lends to its endpoints.
    std::shared_ptr<transport::VoicePath> voicePath;

    VoiceTextChannel text;

    bool IsInRoom() const;

    /// This peer's voice id. It is empty outside a room and may differ from one visit to the next.
    std::string LocalPlayerName() const;

    /// Empty outside a room and for a text that is no voice id. The local player's state may be kept for ever,
    /// another's while that player is in the room.
    Handle<VoicePlayerState> FindPlayer(const std::string& voiceId);

    bool IsMuted() const { return muted_; }
    /// Takes effect before it returns.
    void SetMuted(bool muted);

    /// Empty stands for the system's default.
    const std::string& MicrophoneName() const { return microphoneName_; }
    void SetMicrophoneName(std::string name);

    /// Opens the microphone afresh if it is being sent.
    void ResetMicrophoneCapture();

    /// True while the microphone that is being sent, muted or not, has no device that works: then nobody hears this
    /// peer. Before the sending begins nothing is known to be missing.
    bool IsMicrophoneMissing() const;

protected:
    void Update() override;
    void OnDisable() override;
    FrameOrder Order() const override { return FrameOrder::Early; }

private:
    friend class VoiceBroadcaster;

    transport::PeerId LocalId() const;
    void FollowRoom();

    std::unique_ptr<audio::VoiceSession> session_;
    Handle<VoiceBroadcaster> broadcaster_;
    std::string microphoneName_;
    bool muted_ = false;
    VoicePlayerState localState_;
    std::map<transport::PeerId, VoicePlayerState> remoteStates_;
};

} // namespace velmo
