#pragma once

#include "platform/audio/samples.h"

namespace velmo::audio {

/// Whether cutting into this sound would go unnoticed.
bool IsQuiet(SampleView sound);

/// Shortens `sound` by up to `mostSamples`, and by no more than half, fading across one period of its pitch so that
/// neither the pitch nor the two ends change. Leaves it alone where no cut would be smooth.
void Squeeze(Samples& sound, std::size_t mostSamples);

} // namespace velmo::audio
