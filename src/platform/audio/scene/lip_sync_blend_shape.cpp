/*
 * Eases each phoneme's weight towards the latest result, then lets the subclass show the weights.
 */
#include "platform/audio/scene/lip_sync_blend_shape.h"

#include "platform/scene/world.h"

#include <cmath>

namespace velmo {
namespace {

constexpr float ShutVolume = 0.003f; // -50 dB
constexpr float WideOpenVolume = 0.05f; // -26 dB
constexpr float SmoothingSeconds = 0.05f;
constexpr float NegligibleWeight = 0.001f;

float MouthOpening(float volume)
{
    // Loudness is judged on a logarithmic scale: 0.012 gives ln 4 / ln 16.7, about 0.49. The clamp
    // keeps the result from 0 to 1.
    return std::log(std::clamp(volume, ShutVolume, WideOpenVolume) / ShutVolume)
        / std::log(WideOpenVolume / ShutVolume);
}

} // namespace

void LipSyncBlendShape::LateUpdate()
{
    // Taking the result leaves an empty one, so the mouth closes unless another arrives.
    const LipSyncResult result = std::exchange(result_, {});
    // Independent of the frame rate: 50 ms always cover 63% of the way.
    const float step = 1 - std::exp(-GetWorld().DeltaTime() / SmoothingSeconds);
    for (Row& row : blendShapes) {
        const float weight =
            std::lerp(row.weight, row.phoneme == result.phoneme ? MouthOpening(result.volume) : 0, step);
        row.weight = weight < NegligibleWeight ? 0 : weight;
    }
    OnApplyBlendShapes();
}

void LipSyncBlendShape::OnDisable()
{
    for (Row& row : blendShapes)
        row.weight = 0;
}

} // namespace velmo
