/*
 * Turns a face shape into expression values: distances between landmarks, less this user's resting
 * level for each. The mouth's opening is read first, because it decides whether its other
 * distances may count as rest. All values but the opening are scaled by the view's usualness.
 */
#include "platform/vision/expression_reader.h"

namespace velmo::vision {

namespace {

/// Above this opening the mouth is speaking, which says nothing of its shape at rest.
constexpr float Speaking = 0.08F;

} // namespace

// With a gain of 8, a distance 0.05 above its resting level reads as 0.4, and from 0.125 on it
// stays at 1.
float ExpressionReader::Measure::Read(float distance, bool atRest)
{
    return std::clamp((distance - rest.Next(distance, atRest)) * gain, -1.0F, 1.0F);
}

Expression ExpressionReader::Read(const FaceShape& shape, const View& view)
{
    const float gap = shape[UpperLipInside].y - shape[LowerLipInside].y;
    const float width = shape[Halves[Right].mouthCorner].x - shape[Halves[Left].mouthCorner].x;
    // A gap below its resting level counts as closed. With a gain of 3, about 0.027 above it is
    // enough to pass `Speaking`.
    const float open = std::max(0.0F, mouthOpen_.Read(gap, view.IsUsual()));
    const bool mouthAtRest = view.IsUsual() && open < Speaking;
    return {
        .halves = {ReadHalf(Right, shape, view, mouthAtRest), ReadHalf(Left, shape, view, mouthAtRest)},
        .mouthOpen = open,
        .mouthWide = mouthWide_.Read(width, mouthAtRest) * view.usualness,
    };
}

HalfExpression ExpressionReader::ReadHalf(Side side, const FaceShape& shape, const View& view, bool mouthAtRest)
{
    const HalfFace& points = Halves[side];
    // The eye's corners are its most rigid points, so a blink hardly shifts the height that the
    // brows are measured from.
    const float eye = (shape[points.eyeOuter].y + shape[points.eyeInner].y) / 2;
    const float outer = shape[points.browOuter].y;
    const float middle = shape[points.browMiddle].y;
    const float inner = shape[points.browInner].y;
    // Taken from the upper lip, so a shift of the whole mouth cancels out. The sign of x differs
    // between the sides, hence the absolute value below.
    const Vector3 corner = shape[points.mouthCorner] - shape[UpperLipInside];

    // A nod alone bends the mouth like a smile, so all of these fade away from the usual pose.
    Half& half = halves_[side];
    return {
        .browRaise = half.browRaise.Read((middle + inner) / 2 - eye, view.IsUsual()) * view.usualness,
        .browSlant = half.browSlant.Read(inner - outer, view.IsUsual()) * view.usualness,
        .browArch = half.browArch.Read(middle - (inner + outer) / 2, view.IsUsual()) * view.usualness,
        .cornerRaise = half.cornerRaise.Read(corner.y, mouthAtRest) * view.usualness,
        .cornerOut = half.cornerOut.Read(std::abs(corner.x), mouthAtRest) * view.usualness,
    };
}

} // namespace velmo::vision
