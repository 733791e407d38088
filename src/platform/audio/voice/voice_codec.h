#pragma once

#include "platform/audio/samples.h"
#include "platform/base/bytes.h"

#include <memory>

struct OpusDecoder;
struct OpusEncoder;

namespace velmo::audio {

/// Every coded frame has this size (48 kbit/s), since sizes that followed the sound would give words away to
/// someone who sees only the encrypted packets.
constexpr std::size_t CodedFrameSize = 60;

class VoiceEncoder {
public:
    VoiceEncoder();
    Bytes Encode(const Frame& frame);

private:
    std::unique_ptr<OpusEncoder, void (*)(OpusEncoder*)> encoder_;
};

class VoiceDecoder {
public:
    VoiceDecoder();

    /// Bytes that do not decode count as a lost frame.
    Frame Decode(ByteView coded);

    /// A stand-in for a lost frame, continued from the sound before it.
    Frame Conceal();

private:
    std::unique_ptr<OpusDecoder, void (*)(OpusDecoder*)> decoder_;
};

/// Whether the bytes announce exactly one frame of our length.
bool IsCodedFrame(ByteView coded);

} // namespace velmo::audio
