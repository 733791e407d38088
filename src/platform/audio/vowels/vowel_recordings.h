#pragma once

#include "platform/audio/vowels/vowel_profile.h"
#include "platform/system/files.h"

namespace velmo::audio {

/// A recording of one vowel.
struct VowelRecording {
    std::size_t vowel = 0;
    /// A spectrum every 10 ms, wherever the sound is within 10 dB of the recording's loudest.
    std::vector<Spectrum> loudFrames;
};

/// Reads, in the order of their names, the folder's WAV files whose names begin with a vowel's letter. Throws
/// `FileError` for a file that cannot be read and when one of the five vowels has no sound.
std::vector<VowelRecording> ReadVowelRecordings(const Path& folder);

} // namespace velmo::audio
