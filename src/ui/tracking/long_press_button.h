#pragma once

#include "platform/base/event.h"
#include "platform/scene/component.h"

namespace velmo {

/// Tells when the `PressArea` of its object has been held for a while. Held much longer in debug mode, it toggles
/// the detailed debug items.
class LongPressButton : public Component {
public:
    /// In seconds.
    float requiredHoldTime = 1;
    /// Raised at most once for each press.
    Event<> OnLongPress;

    void OnPointerDown();
    void OnPointerUp();

private:
    void OnCreate() override;
    void Update() override;

    bool pointerDown = false;
    float pointerDownTimer = 0;
    bool _longPressEventExecuted = false;
    bool _veryLongPressEventExecuted = false;
};

} // namespace velmo
