#pragma once

#include "platform/base/color.h"
#include "platform/controls/sprite.h"
#include "platform/scene/component.h"

namespace velmo {

/// A sprite on the screen. It is not drawn while the component is disabled.
class Image : public Component {
public:
    Sprite sprite;
    /// The colour in which an icon is drawn; without one, the theme decides.
    std::optional<Color> color;
    /// Width over height of the frame in which the sprite is laid out.
    float aspectRatio = 1;

    /// The share of the image that is drawn, as in a progress bar.
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) { fillAmount_ = Clamp01(amount); }

private:
    float fillAmount_ = 1;
};

} // namespace velmo
