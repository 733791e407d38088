#pragma once

#include "platform/scene/component.h"

namespace velmo {

/// Plays timed poses back on its own transform as a smooth curve, one sample interval behind. Each segment begins
/// where the transform is, with the velocity that it had.
class MiensoKinematicInterpolation : public Component {
public:
    /// How far a segment that has run out is carried on; 1 stops at its sample.
    float interpolateClamp = 1;

    /// Takes a local pose with its time on the tracker's clock. A sample that is no later than the one before it is
    /// reached at once.
    void UpdateKI(double newT, Vector3 newPos, Quaternion newRot);

    /// Puts the transform where the curve is now. Nothing moves before the third sample.
    void Interpolate();

protected:
    void Update() override { Interpolate(); }
    FrameOrder Order() const override { return FrameOrder::Earliest; }

private:
    /// A cubic Hermite segment of three coordinates.
    struct Segment {
        Vector3 last;
        Vector3 lastV;
        Vector3 current;
        Vector3 coeffA;
        Vector3 coeffB;

        static Segment Between(Vector3 from, Vector3 fromVelocity, Vector3 to, float duration);
        Vector3 InterpolateValue(float t) const;
        Vector3 Linear(float share) const { return last + (current - last) * share; }
    };

    Segment position_;
    /// Euler angles, unwrapped so that they change continuously.
    Segment rotation_;
    double currentT = 0;
    float dT = 0;
    double updateT = 0;
    double interpolateT = 0;
    int ready = 0;
};

} // namespace velmo
