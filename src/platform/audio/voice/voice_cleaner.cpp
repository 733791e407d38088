#include "platform/audio/voice/voice_cleaner.h"

#include <webrtc/modules/audio_processing/include/audio_processing.h>

namespace velmo::audio {
namespace {

using webrtc::AudioProcessing;

constexpr int LongestEchoDelayMilliseconds = 490;
/// An echo that comes up to 120 ms later than announced is cancelled; one that comes sooner is not.
constexpr int DelaySlackMilliseconds = 50;
constexpr int BlankFramesBeforeRest = 200;
// The canceller starts out expecting the echo at least 12 ms after the sound, and our devices can be quicker than
// that. Leaving out one early frame of the speaker's sound lets it look 10 ms sooner.
constexpr int SkippedPlayedFrame = 10;

const webrtc::StreamConfig Mono(SampleRate, 1);

std::unique_ptr<AudioProcessing> CreateProcessing()
{
    // The long filter covers an error in the reported delay. Letting the canceller find the delay by itself
    // cancels far less. The configuration owns its options.
    webrtc::Config config;
    config.Set(new webrtc::ExtendedFilter(true));
    config.Set(new webrtc::DelayAgnostic(false));
    config.Set(new webrtc::ExperimentalAgc(false));

    std::unique_ptr<AudioProcessing> processing(AudioProcessing::Create(config));
    processing->Initialize({{Mono, Mono, Mono, Mono}});
    processing->high_pass_filter()->Enable(true);
    processing->echo_cancellation()->set_suppression_level(webrtc::EchoCancellation::kModerateSuppression);
    processing->echo_cancellation()->Enable(true);
    processing->noise_suppression()->set_level(webrtc::NoiseSuppression::kModerate);
    processing->noise_suppression()->Enable(true);
    return processing;
}

} // namespace

VoiceCleaner::VoiceCleaner() = default;
VoiceCleaner::~VoiceCleaner() = default;

void VoiceCleaner::Clean(Frame& captured, const Frame& played, int echoDelayMilliseconds)
{
    framesUntilRest_ = IsBlank(captured) ? std::max(framesUntilRest_ - 1, 0) : BlankFramesBeforeRest;
    if (framesUntilRest_ == 0)
        return;
    if (!processing_)
        processing_ = CreateProcessing();
    if (const float* channel = played.data(); ++framesCleaned_ != SkippedPlayedFrame)
        processing_->AnalyzeReverseStream(&channel, played.size(), SampleRate, AudioProcessing::kMono);
    float* channel = captured.data();
    processing_->set_stream_delay_ms(
        std::clamp(echoDelayMilliseconds - DelaySlackMilliseconds, 0, LongestEchoDelayMilliseconds));
    processing_->ProcessStream(&channel, Mono, Mono, &channel);
}

} // namespace velmo::audio
