#pragma once

#include "platform/audio/samples.h"

namespace velmo::test {

using audio::Samples;
using audio::SampleView;

enum class Talker { Man, Woman };

/// A held vowel, one of "AIUEO", made from the textbook formants of Japanese at a level of 0.1.
Samples Vowel(char letter, double seconds, Talker talker = Talker::Woman);

/// Syllables without a pause, whose vowel, pitch and loudness never repeat.
Samples Speech(double seconds, Talker talker = Talker::Woman, unsigned seed = 1);

Samples Silence(double seconds);
Samples Noise(double seconds, float level);
Samples Join(std::initializer_list<SampleView> parts);

/// The part between two times; it ends early where the sound does.
SampleView Between(SampleView sound, double fromSeconds, double toSeconds);

double Decibels(double ratio);

/// The longest stretch of near silence, in milliseconds.
double LongestGap(SampleView sound);

struct Likeness {
    double delayMilliseconds = 0;
    /// 1 for the very same sound, whatever its loudness; unrelated sounds stay below 0.4.
    double correlation = 0;
};

/// Where in `heard` the sound `said` fits best.
Likeness Locate(SampleView said, SampleView heard);

} // namespace velmo::test
