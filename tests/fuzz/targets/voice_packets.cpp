// Voice packets on their way to the loudspeaker. Two bytes stand before each: who speaks, and for how many
// milliseconds sound is played after it.

#include "fuzz/support/target.h"
#include "platform/audio/voice/voice_codec.h"
#include "platform/audio/voice/voice_receiver.h"

#include <algorithm>
#include <cmath>

namespace velmo::fuzz {

using namespace audio;

namespace {

constexpr std::size_t PrefixSize = 2;

} // namespace

bool Run(ByteView input)
{
    VoiceReceiver receiver;
    bool accepted = true;
    for (const ByteView piece : Split(input)) {
        if (piece.size() < PrefixSize)
            return false;
        const ByteView packet = piece.subspan(PrefixSize);
        accepted &= ParseVoicePacket(packet).has_value();
        receiver.Receive(piece[0], packet);

        Samples sound(SamplesIn(piece[1]));
        receiver.MixInto(sound);
        Require(std::isfinite(Level(sound)), "every sample is a number");
    }
    return accepted;
}

std::vector<Bytes> Seeds()
{
    Frame tone;
    for (int i = 0; i < FrameSamples; ++i)
        tone[i] = 0.3F * std::sin(0.03F * static_cast<float>(i));

    // Packets are lost, overtaken and held up.
    VoiceEncoder encoder;
    std::vector<Bytes> pieces;
    for (const std::uint32_t frame : {0, 1, 2, 4, 3, 7, 8, 9, 10, 11}) {
        Bytes piece = WriteVoicePacket({frame, frame == 11, Level(tone), encoder.Encode(tone)});
        piece.insert(piece.begin(), {2, static_cast<std::uint8_t>(frame % 4 == 3 ? 40 : 5)});
        pieces.push_back(std::move(piece));
    }
    return {Join(pieces)};
}

} // namespace velmo::fuzz
