#pragma once

#include "programs/program.h"
#include "sounds/sounds.h"

#include <map>

namespace velmo::test {

/// What all of a card's devices carried at the same time, on one sample clock.
struct Tape {
    /// From the first sample that was spoken.
    Samples mouth;
    /// Each user's speaker.
    std::map<std::string, Samples> ears;
};

/// A private PulseAudio server with a microphone and a speaker for each user, all channels of one null sink.
class VirtualSoundCard {
public:
    explicit VirtualSoundCard(std::vector<std::string> users);
    ~VirtualSoundCard();

    static std::string Microphone(const std::string& user) { return user + "_mic"; }

    /// NAME=VALUE settings that make a process use this card, and that user's speaker.
    std::vector<std::string> Environment(const std::string& user) const;
    /// The same for this process.
    void UseHere(const std::string& user) const;

    /// Speaks into a user's microphone, and records until a second after. `meanwhile` is called again and again.
    Tape Speak(
        const std::string& user, SampleView sound, const std::function<void()>& meanwhile = [] {}) const;

    /// Stops the sound server for so long, as a busy machine may, so that its streams run dry.
    void Freeze(double seconds) const;

    void UnplugMicrophone(const std::string& user);
    void PlugMicrophone(const std::string& user);
    /// From now on the user's microphone picks up their own speaker, at full strength, and nothing else.
    void HoldMicrophoneToSpeaker(const std::string& user);

private:
    std::string Server() const;
    /// Runs `pactl` and gives its output.
    std::string Control(std::vector<std::string> arguments) const;
    /// Each user has two channels: the microphone's, then the speaker's.
    std::size_t MicrophoneChannel(const std::string& user) const;
    void PlugMicrophone(const std::string& user, std::size_t channel);
    std::string ChannelMap() const;

    std::vector<std::string> users_;
    TemporaryFolder folder_;
    std::optional<Program> server_;
    std::map<std::string, std::string> microphoneModules_;
};

} // namespace velmo::test
