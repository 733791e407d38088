#pragma once

#include "platform/base/routine.h"
#include "platform/scene/transform.h"

namespace velmo {

/// Maps the elapsed share of a tween (0 to 1) to the share of the way covered.
using Ease = float (*)(float);

/// Reaches the end early and rebounds three times, each time less.
float EaseOutBounce(float t);

/// Moves the local scale from wherever it is to `target`, and ends exactly there.
Routine TweenScale(Handle<Transform> transform, Vector3 target, float seconds, Ease ease);

} // namespace velmo
