#include "platform/scene/tween.h"

#include "platform/scene/world.h"

namespace velmo {

float EaseOutBounce(float t)
{
    // Four arcs of one parabola, on a time axis stretched to 2.75.
    const float x = t * 2.75F;
    const auto arc = [x](float centre, float lowest) { return (x - centre) * (x - centre) + lowest; };
    if (x < 1)
        return arc(0, 0);
    if (x < 2)
        return arc(1.5F, 0.75F);
    return x < 2.5F ? arc(2.25F, 0.9375F) : arc(2.625F, 0.984375F);
}

Routine TweenScale(Handle<Transform> transform, Vector3 target, float seconds, Ease ease)
{
    const World& world = transform->Object().GetWorld();
    const Vector3 start = transform->localScale;
    for (float elapsed = 0; elapsed < seconds; elapsed += world.DeltaTime()) {
        transform->localScale = Lerp(start, target, ease(elapsed / seconds));
        co_await NextFrame();
    }
    transform->localScale = target;
}

} // namespace velmo
