#include "ui/controls/button_scale_animation.h"

namespace velmo {

void ButtonScaleAnimation::OnCreate()
{
    _button = Object().GetComponent<Button>();
    _initialScale = GetTransform().localScale;
    _button->onClick.Subscribe(this, &ButtonScaleAnimation::PlayScaleAnimation);
}

void ButtonScaleAnimation::PlayScaleAnimation()
{
    bounce_.Stop();
    // A task, because many buttons hide their own panel and would otherwise come back enlarged.
    bounce_ = StartTask(Bounce());
}

Routine ButtonScaleAnimation::Bounce()
{
    auto out = TweenScale(GetTransform(), targetScale, duration / 2, easeType);
    co_await out;
    auto back = TweenScale(GetTransform(), _initialScale, duration / 2, easeType);
    co_await back;
}

} // namespace velmo
