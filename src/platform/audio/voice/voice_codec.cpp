/*
 * Wraps Opus to code mono frames at a constant size and to fill in for lost ones. The decoder
 * carries state from call to call, so frames must be decoded or concealed in playing order.
 */
#include "platform/audio/voice/voice_codec.h"

#include <new>

#include <opus.h>

namespace velmo::audio {

// The low-delay mode looks 2.5 ms ahead where the speech mode takes 6.5, and at this rate sounds as good.
VoiceEncoder::VoiceEncoder()
    : encoder_(opus_encoder_create(SampleRate, 1, OPUS_APPLICATION_RESTRICTED_LOWDELAY, nullptr), opus_encoder_destroy)
{
    constexpr int ExpectedLossPercent = 10;
    if (!encoder_)
        throw std::bad_alloc();
    opus_encoder_ctl(encoder_.get(), OPUS_SET_VBR(0));
    // A frame of 60 bytes is 480 bits, and a hundred frames a second make 48 kbit/s.
    opus_encoder_ctl(encoder_.get(), OPUS_SET_BITRATE(CodedFrameSize * 8 * SampleRate / FrameSamples));
    opus_encoder_ctl(encoder_.get(), OPUS_SET_PACKET_LOSS_PERC(ExpectedLossPercent));
}

Bytes VoiceEncoder::Encode(const Frame& frame)
{
    Bytes coded(CodedFrameSize);
    const int size = opus_encode_float(encoder_.get(), frame.data(), FrameSamples, coded.data(), CodedFrameSize);
    // Opus reports failure as a negative number, which becomes an empty result here.
    coded.resize(std::max(size, 0));
    return coded;
}

VoiceDecoder::VoiceDecoder()
    : decoder_(opus_decoder_create(SampleRate, 1, nullptr), opus_decoder_destroy)
{
    if (!decoder_)
        throw std::bad_alloc();
}

Frame VoiceDecoder::Decode(ByteView coded)
{
    Frame frame{};
    const auto size = static_cast<opus_int32>(coded.size());
    const int count = opus_decode_float(decoder_.get(), coded.data(), size, frame.data(), FrameSamples, 0);
    // An error code and a frame of another length both end in concealment, so the caller gets a
    // full frame either way.
    return count == FrameSamples ? frame : Conceal();
}

Frame VoiceDecoder::Conceal()
{
    Frame frame{};
    // Null data asks Opus to extrapolate from its state; if even that fails, the frame is silent.
    return opus_decode_float(decoder_.get(), nullptr, 0, frame.data(), FrameSamples, 0) == FrameSamples ? frame
                                                                                                        : Frame{};
}

bool IsCodedFrame(ByteView coded)
{
    // The size is tested first because the next call is told that 60 bytes are there. It reads the
    // length from the packet's header without decoding, so a packet that passes may still fail in
    // Decode.
    return coded.size() == CodedFrameSize
        && opus_packet_get_nb_samples(coded.data(), CodedFrameSize, SampleRate) == FrameSamples;
}

} // namespace velmo::audio
