/*
 * Simulates calls without real devices or waiting. HearOver first codes all the speech and files
 * each packet under its arrival time, then plays the receiver block by block and hands over what
 * has arrived by then. TalkOverLoudspeaker instead runs a whole engine in step with its devices,
 * because each block of the microphone depends on what the loudspeaker has played before.
 */
#include "sounds/simulated_call.h"

#include "platform/audio/engine/sound_engine.h"
#include "platform/audio/voice/voice_receiver.h"
#include "platform/audio/voice/voice_sender.h"
#include "sounds/stepped_sound_devices.h"

#include <random>

namespace velmo::test {
namespace {

using namespace audio;

/// Not a divisor of a frame, like the callbacks of a real device.
constexpr std::size_t Block = 112;

struct Reflection {
    std::size_t delay;
    float gain;
};
// Delays are in samples after the echo's own delay, so the first entry is the direct sound. The
// negative gain is a reflection that comes back inverted.
constexpr std::array<Reflection, 5> Reflections{{{0, 0.5f}, {331, 0.2f}, {1103, -0.1f}, {1777, 0.06f}, {2309, 0.03f}}};
constexpr float RoomNoise = 1e-4f;

double Seconds(std::size_t samples)
{
    return static_cast<double>(samples) / SampleRate;
}

} // namespace

LinkModel RoughLink(double lossShare, double jitterSeconds, unsigned seed)
{
    // The generator lives in the model and moves on with each packet, so a second call with the
    // same model meets other losses than the first.
    return [=, random = std::mt19937(seed)](double) mutable -> std::optional<double> {
        std::uniform_real_distribution share;
        return share(random) < lossShare ? std::nullopt : std::optional(share(random) * jitterSeconds);
    };
}

LinkModel StalledLink(double fromSeconds, double toSeconds)
{
    // With a stall from 1 to 1.5 s, a packet sent at 1.2 s takes 0.3 s, and one sent at 1.5 s
    // passes at once.
    return [=](double sentAt) { return sentAt >= fromSeconds && sentAt < toSeconds ? toSeconds - sentAt : 0; };
}

Samples HearOver(const LinkModel& link, SampleView said, double listenerSpeed)
{
    const Samples script = Join({said, Silence(1)});
    // Sorted by arrival, so jitter can let a later packet overtake an earlier one. Equal times
    // keep the order of sending.
    std::multimap<double, Bytes> arrivals;
    VoiceSender sender;
    std::size_t captured = 0;
    FrameAssembler().Add(script, [&](const Frame& frame) {
        // A frame can be sent only when its last sample is in, so its length is added first.
        const double sentAt = Seconds(captured += frame.size());
        if (const auto packet = sender.Process(frame, false)) {
            if (const std::optional<double> transit = link(sentAt))
                arrivals.emplace(sentAt + *transit, WriteVoicePacket(*packet));
        }
    });

    VoiceReceiver receiver;
    Samples heard(script.size() / Block * Block);
    for (std::size_t at = 0; at < heard.size(); at += Block) {
        // Converts the listener's position to the talker's time: at a speed of 1.01, the sample at
        // 1.01 s is played after 1 s.
        while (!arrivals.empty() && arrivals.begin()->first <= Seconds(at) / listenerSpeed)
            receiver.Receive(transport::HostPeer, arrivals.extract(arrivals.begin()).mapped());
        receiver.MixInto(std::span(heard).subspan(at, Block));
    }
    return heard;
}

Likeness DelayAt(double atSeconds, SampleView said, SampleView heard)
{
    // The stretch of `heard` is one second longer than that of `said`, so delays of up to one
    // second can be found.
    return Locate(Between(said, atSeconds, atSeconds + 0.33), Between(heard, atSeconds, atSeconds + 1.33));
}

RoomSound TalkOverLoudspeaker(SampleView far, SampleView near, double echoSeconds)
{
    SteppedSoundDevices devices;
    devices.StartRecording();
    SoundEngine engine(devices);
    engine.PlayOnce({far.begin(), far.end()});
    // The length is that of `far`, cut to whole blocks; whatever of `near` goes beyond it is not
    // said.
    RoomSound room{.microphone = Noise(Seconds(far.size() / Block * Block), RoomNoise)};
    const MicrophoneTap tap(engine.OpenMicrophone(""), [&](const Frame& frame) {
        room.cleaned.insert(room.cleaned.end(), frame.begin(), frame.end());
    });

    const auto echoDelay = static_cast<std::size_t>(echoSeconds * SampleRate);
    for (std::size_t at = 0; at < room.microphone.size(); at += Block) {
        // The echo is read from what the loudspeaker has already played, so `echoSeconds` must be
        // long enough for those samples to exist. The comparison also keeps the unsigned index
        // from going below zero.
        for (std::size_t i = at; i < at + Block; ++i) {
            room.microphone[i] += i < near.size() ? near[i] : 0;
            for (const auto& [delay, gain] : Reflections)
                room.microphone[i] += i < echoDelay + delay ? 0 : gain * devices.Played().at(i - echoDelay - delay);
        }
        devices.Say(SampleView(room.microphone).subspan(at, Block));
        engine.Update(Seconds(Block));
    }
    return room;
}

} // namespace velmo::test
