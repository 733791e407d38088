#include "tracking/desktop/mienso_kinematic_interpolation.h"

#include "tracking/desktop/mienso_ik_target.h"

namespace velmo {
namespace {

constexpr int SamplesBeforeMoving = 3;
constexpr double LongestGap = 3;
constexpr float ShortestSegment = 1e-6F;

Vector3 Velocity(Vector3 from, Vector3 to, float duration)
{
    return duration >= ShortestSegment ? (to - from) / duration : Vector3{};
}

} // namespace

auto MiensoKinematicInterpolation::Segment::Between(Vector3 from, Vector3 fromVelocity, Vector3 to, float duration)
    -> Segment
{
    if (duration < ShortestSegment)
        return {.last = from, .current = to};
    const Vector3 way = to - from;
    const Vector3 toVelocity = way / duration;
    const Vector3 a = (way * 3 - (fromVelocity * 2 + toVelocity) * duration) / (duration * duration);
    const Vector3 b = (way * -2 + (fromVelocity + toVelocity) * duration) / (duration * duration * duration);
    return {from, fromVelocity, to, a, b};
}

Vector3 MiensoKinematicInterpolation::Segment::InterpolateValue(float t) const
{
    return last + lastV * t + coeffA * (t * t) + coeffB * (t * t * t);
}

void MiensoKinematicInterpolation::UpdateKI(double newT, Vector3 newPos, Quaternion newRot)
{
    Interpolate();
    if (newT - currentT > LongestGap)
        ready = 0;

    const Vector3 lastPos = GetTransform().localPosition;
    const Vector3 lastRot = MiensoIKTarget::PrettyEuler(rotation_.current, GetTransform().LocalEulerAngles());
    const bool hasMoved = interpolateT > updateT || ready == 0;
    const Vector3 lastPosV = hasMoved ? Velocity(position_.last, lastPos, dT) : Vector3{};
    const Vector3 lastRotV = hasMoved ? Velocity(rotation_.last, lastRot, dT) : Vector3{};

    dT = static_cast<float>(newT - std::exchange(currentT, newT));
    position_ = Segment::Between(lastPos, lastPosV, newPos, dT);
    rotation_ = Segment::Between(lastRot, lastRotV, MiensoIKTarget::PrettyEuler(lastRot, newRot.EulerAngles()), dT);
    updateT = GetWorld().Time();
    ready = std::min(ready + 1, SamplesBeforeMoving);
}

void MiensoKinematicInterpolation::Interpolate()
{
    interpolateT = GetWorld().Time();
    if (interpolateT == updateT || ready < SamplesBeforeMoving)
        return;

    Transform& transform = GetTransform();
    const auto t = static_cast<float>(interpolateT - updateT);
    if (t < dT) {
        transform.localPosition = position_.InterpolateValue(t);
        transform.SetLocalEulerAngles(rotation_.InterpolateValue(t));
        return;
    }
    const float share = dT >= ShortestSegment ? std::min(t / dT, interpolateClamp) : 1;
    transform.localPosition = position_.Linear(share);
    transform.SetLocalEulerAngles(rotation_.Linear(share));
}

} // namespace velmo
