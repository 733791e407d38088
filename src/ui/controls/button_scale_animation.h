#pragma once

#include "platform/controls/button.h"
#include "platform/scene/tween.h"

namespace velmo {

/// Gives the button on its object a short bounce when it is clicked.
class ButtonScaleAnimation : public Component {
public:
    Vector3 targetScale{1.1F, 1.1F, 1.1F};
    /// Seconds for the way out and back.
    float duration = 0.2F;
    Ease easeType = EaseOutBounce;

    /// Starts from the present scale and always ends at the scale that the object was created with.
    void PlayScaleAnimation();

private:
    void OnCreate() override;
    Routine Bounce();

    Handle<Button> _button;
    Vector3 _initialScale;
    RoutineHandle bounce_;
};

} // namespace velmo
