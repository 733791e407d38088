/*
 * Keeps a jitter buffer for each speaker, filled by Receive and summed into the output by MixInto,
 * with one lock over both.
 */
#include "platform/audio/voice/voice_receiver.h"

namespace velmo::audio {
namespace {

/// Far more than a room holds. Those who have left are forgotten when their places are needed.
constexpr std::size_t MostVoices = 32;

} // namespace

void VoiceReceiver::Receive(transport::PeerId speaker, ByteView bytes)
{
    // Parsing before the lock and the lookup means that malformed bytes neither hold up the mixing
    // nor create a voice.
    std::optional<VoicePacket> packet = ParseVoicePacket(bytes);
    if (!packet)
        return;
    const std::scoped_lock lock(mutex_);
    Voice& voice = voices_[speaker];
    voice.heardAt = ++packets_;
    // This must precede Push, which moves the packet away.
    voice.activity.Note(*packet);
    voice.buffer.Push(std::move(*packet));
    // The newcomer already has the highest `heardAt`, so it is never the one erased, and one call
    // adds at most one voice, so one removal is enough.
    if (voices_.size() > MostVoices)
        voices_.erase(std::ranges::min_element(voices_, {}, [](const auto& entry) { return entry.second.heardAt; }));
}

VoiceActivity VoiceReceiver::ActivityOf(transport::PeerId speaker)
{
    const std::scoped_lock lock(mutex_);
    const auto voice = voices_.find(speaker);
    return voice == voices_.end() ? VoiceActivity{} : voice->second.activity;
}

bool VoiceReceiver::MixInto(std::span<float> output)
{
    const std::scoped_lock lock(mutex_);
    for (auto& [speaker, voice] : voices_)
        voice.buffer.MixInto(output);
    return true;
}

} // namespace velmo::audio
