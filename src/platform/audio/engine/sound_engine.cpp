/*
 * Shares microphones among their users, plays sounds through one speaker and keeps both under
 * watch. The engine holds microphones only weakly: one lives as long as somebody keeps the pointer
 * from OpenMicrophone. Update must be called regularly, as it closes failed microphones, reopens
 * them at intervals and warns the user when a device does not work.
 */
#include "platform/audio/engine/sound_engine.h"

#include "platform/base/log.h"

namespace velmo::audio {
namespace {

constexpr double CheckIntervalSeconds = 0.5;
/// Opening asks the sound server for its devices, which takes a few milliseconds of a frame.
constexpr double RetryIntervalSeconds = 3;

// A sound that is mixed once from start to end. MixInto adds to what the output already holds and
// returns false when nothing is left: 700 samples into outputs of 480 give 480 and true, then 220
// and false.
class OneShot final : public Playable {
public:
    explicit OneShot(Samples sound)
        : sound_(std::move(sound))
    {
    }

    bool MixInto(std::span<float> output) override
    {
        for (float& sample : output.first(std::min(output.size(), sound_.size() - played_)))
            sample += sound_[played_++];
        return played_ < sound_.size();
    }

private:
    Samples sound_;
    std::size_t played_ = 0;
};

} // namespace

SoundEngine::SoundEngine(SoundDevices& devices)
    : devices_(devices)
{
}

std::shared_ptr<Microphone> SoundEngine::OpenMicrophone(std::string name)
{
    if (speakerWanted_)
        OpenSpeaker();
    // The default is resolved to its name before the search, so that asking for the default and
    // asking for that device by name share one Microphone.
    if (name.empty()) {
        if (const std::vector<std::string> names = MicrophoneNames(); !names.empty())
            name = names.front();
    }
    const auto inUse = MicrophonesInUse();
    const auto shared = std::ranges::find(inUse, name, &Microphone::Name);
    const auto microphone = shared != inUse.end() ? *shared : std::make_shared<Microphone>(name, speaker_);
    if (shared == inUse.end())
        microphones_.push_back(microphone);
    // A microphone that fails to open is returned all the same; Update tries it again later.
    if (!microphone->Works())
        microphone->Open(devices_);
    return microphone;
}

void SoundEngine::RestartMicrophones()
{
    // Working microphones are reopened too.
    for (const auto& microphone : MicrophonesInUse())
        microphone->Open(devices_);
}

void SoundEngine::Play(std::shared_ptr<Playable> sound)
{
    OpenSpeaker();
    speaker_.Play(std::move(sound));
}

void SoundEngine::PlayOnce(Samples sound)
{
    OpenSpeaker();
    // Without a working speaker the sound is dropped, whereas Play hands its sound over
    // regardless.
    if (speaker_.Works())
        speaker_.Play(std::make_shared<OneShot>(std::move(sound)));
}

void SoundEngine::Update(double deltaTime)
{
    devices_.Advance(deltaTime);
    // These pointers keep the microphones alive until Update returns.
    const auto microphones = MicrophonesInUse();
    for (const auto& microphone : microphones)
        microphone->CloseIfFailed();

    secondsUntilCheck_ -= deltaTime;
    if (secondsUntilCheck_ > 0)
        return;
    // Set anew rather than added to, so a very long frame leads to one check and not to several in
    // a row.
    secondsUntilCheck_ = CheckIntervalSeconds;

    for (const auto& microphone : microphones)
        microphone->UpdateEchoDelay();
    // Counted in checks, not frames: after a retry, 3 seconds at 0.5 each make the sixth check the
    // next one.
    if ((secondsUntilRetry_ -= CheckIntervalSeconds) <= 0) {
        secondsUntilRetry_ = RetryIntervalSeconds;
        for (const auto& microphone : microphones) {
            if (!microphone->Works())
                microphone->Open(devices_);
        }
    }

    // A lasting trouble is logged once; only after warned_ has been cleared can the next one be
    // logged.
    const std::string trouble = Trouble();
    if (!trouble.empty() && !warned_)
        log::Warning("{}を使用できません。接続を確認して、マイクを選び直すか再起動してください", trouble);
    // A microphone that nobody listens to any more has not thereby recovered.
    warned_ = !trouble.empty() || (warned_ && microphones.empty());
}

std::vector<std::shared_ptr<Microphone>> SoundEngine::MicrophonesInUse()
{
    // Expired entries must go first, because making a shared_ptr from an expired weak_ptr throws.
    std::erase_if(microphones_, [](const auto& microphone) { return microphone.expired(); });
    return {microphones_.begin(), microphones_.end()};
}

void SoundEngine::OpenSpeaker()
{
    // From now on a speaker that does not work counts as trouble; before any sound was wanted it
    // does not.
    speakerWanted_ = true;
    speaker_.Open(devices_);
}

std::string SoundEngine::Trouble()
{
    // With no microphone in use all_of is true, so there is no microphone trouble.
    const bool microphone = !std::ranges::all_of(MicrophonesInUse(), &Microphone::Works);
    const bool speaker = speakerWanted_ && !speaker_.Works();
    if (microphone && speaker)
        return "マイクとスピーカー";
    return microphone ? "マイク" : speaker ? "スピーカー" : "";
}

} // namespace velmo::audio
