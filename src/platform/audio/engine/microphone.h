#pragma once

#include "platform/audio/engine/echo_reference.h"
#include "platform/audio/voice/voice_cleaner.h"

#include <atomic>
#include <list>
#include <optional>

namespace velmo::audio {

/// One microphone's cleaned frames, shared by all who listen to it.
class Microphone {
public:
    /// Runs on the device's thread.
    using Listener = std::function<void(const Frame&)>;

    Microphone(std::string name, Speaker& speaker);

    const std::string& Name() const { return name_; }

    /// Opens the device afresh. A microphone without a name is the system's default at that moment.
    void Open(SoundDevices& devices);
    bool Works() const { return stream_ && !stream_->Failed(); }
    void CloseIfFailed();
    void UpdateEchoDelay();

private:
    friend class MicrophoneTap;

    void OnFrame(Frame& frame);

    std::string name_;
    Speaker& speaker_;
    std::atomic<int> echoDelayMilliseconds_ = 0;

    // The device's thread alone uses these while the stream runs.
    FrameAssembler assembler_;
    std::optional<VoiceCleaner> cleaner_;
    EchoReference reference_;

    std::mutex listenersMutex_;
    std::list<Listener> listeners_;
    std::unique_ptr<SoundStream> stream_; // last, so that its thread ends first
};

/// Keeps a microphone open and a listener on it. Once it is destroyed the listener is not running.
class MicrophoneTap {
public:
    MicrophoneTap(std::shared_ptr<Microphone> microphone, Microphone::Listener listener);
    MicrophoneTap(const MicrophoneTap&) = delete;
    MicrophoneTap& operator=(const MicrophoneTap&) = delete;
    ~MicrophoneTap();

    bool Works() const { return microphone_->Works(); }

private:
    std::shared_ptr<Microphone> microphone_;
    std::list<Microphone::Listener>::iterator listener_;
};

} // namespace velmo::audio
