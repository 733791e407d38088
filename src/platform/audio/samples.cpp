#include "platform/audio/samples.h"

#include <cmath>
#include <cstring>
#include <numeric>

namespace velmo::audio {

float Level(SampleView samples)
{
    if (IsBlank(samples))
        return 0;
    const double energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
    return static_cast<float>(std::sqrt(energy / samples.size()));
}

bool IsBlank(SampleView samples)
{
    // All are 0 if the first is and each equals the next. This runs all the time, and memcmp is fast in every build.
    return samples.empty()
        || (samples[0] == 0
            && std::memcmp(samples.data(), samples.data() + 1, samples.size_bytes() - sizeof(float)) == 0);
}

} // namespace velmo::audio
