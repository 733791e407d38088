/*
 * Moves the avatar's brows through clips on the proxy or through weights set directly on a mesh.
 * Each pass shows the stored state, then a new frame yields a target that is smoothed into
 * `lastBrowUpDown` and converted to shape values for later passes. Without a frame or any brow
 * shapes nothing happens.
 */
#include "tracking/desktop/driver/brow_driver.h"

namespace velmo {
namespace {

constexpr float FullyRaised = 0.6F;
constexpr float FullyLowered = -0.2F;
constexpr int FramesOfAMove = 4;

// The change needed to start a move, and the factor on its result. A turned head needs twice the
// change and moves the brows less.
struct Response {
    float threshold;
    float scale;
};

constexpr Response FacingResponse{0.3F, 1};
constexpr Response TurnedResponse{0.6F, 0.7F};

} // namespace

void BrowDriver::SetAvatar(BrowShapes shapes)
{
    shapes_ = std::move(shapes);
    // Keeps the former avatar's weights from fading into the new one. The smoothed brow position
    // itself is kept.
    states_.last = states_.current = {};
}

void BrowDriver::Update(const FacePass& pass, const BrowSettings& settings, bool skipMesh)
{
    if (!pass.frame || (!shapes_.browClips && !shapes_.faceMesh))
        return;
    Show(pass, std::max(settings.eyebrowStrength * pass.gates.eyebrowWeight, 0.0F), skipMesh);
    if (!states_.IsNew(*pass.frame))
        return;
    lastBrowUpDown = Lerp(lastBrowUpDown, NextTarget(*pass.frame, settings), 1 - settings.eyebrowSmoothing);
    states_.Take(*pass.frame, pass.now);
    states_.current = shapes_.ValuesFor(lastBrowUpDown);
}

void BrowDriver::Show(const FacePass& pass, float strength, bool skipMesh) const
{
    const auto shown = states_.Shown(pass.now);
    if (shapes_.browClips) {
        const auto shape = lastBrowUpDown > 0 ? BrowShapes::Up : BrowShapes::Down;
        if (strength > 0 && lastBrowUpDown != 0)
            pass.proxy.AccumulateValue((*shapes_.browClips)[shape], strength * shown[shape]);
        return;
    }
    // At strength 0 the weights are left alone, since the expression that silences the brows may use the same shapes.
    if (skipMesh || strength == 0)
        return;
    for (std::size_t shape = 0; shape < shown.size(); ++shape) {
        if (const auto index = shapes_.indices[shape])
            shapes_.faceMesh->SetBlendShapeWeight(*index, strength * shown[shape]);
    }
}

float BrowDriver::NextTarget(const MiensoData& frame, const BrowSettings& settings)
{
    const float zero = settings.eyebrowZero;
    const float offset = (frame.features.EyebrowUpDownLeft + frame.features.EyebrowUpDownRight) / 2 - zero;
    // Stretches each side of rest to full range: with rest at 0.2, a measured 0.6 gives 0.5 and
    // -0.4 gives -0.5.
    const float value = offset / (offset >= 0 ? 1 - zero : 1 + zero);
    const auto [threshold, scale] = IsTurnedSideways(frame) ? TurnedResponse : FacingResponse;

    const bool quick = settings.eyebrowSensitivity * std::abs(value - lastBrowUpDown) > threshold;
    // The two comparisons shut out 0 and also NaN, which 0 / 0 gives when `eyebrowZero` is 1.
    const bool follows = (value > 0 || value < 0) && (quick || eyebrowIsMoving > 0);
    // A quick change refills the count, so up to four slower frames after it are still followed.
    eyebrowIsMoving = follows && quick ? FramesOfAMove : std::max(eyebrowIsMoving - 1, 0);
    if (!follows)
        return value == threshold ? 0 : lastBrowUpDown;
    // A value of 0.3 gives 0.5 and -0.1 gives -0.5, before the scale.
    return scale * (value > 0 ? Clamp01(value / FullyRaised) : -Clamp01(value / FullyLowered));
}

} // namespace velmo
