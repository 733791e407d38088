/*
 * Holds a number within a range and raises an event when it changes.
 */
#pragma once

#include "platform/controls/control.h"

namespace velmo {

class Slider : public Control {
public:
    // Must not exceed `maxValue`, as `std::clamp` requires. Moving either bound leaves the value
    // alone until the next `SetValue`.
    float minValue = 0;
    float maxValue = 1;
    Event<float> onValueChanged;

    float Value() const { return value_; }

    /// Clamped to the range.
    void SetValue(float value)
    {
        value = std::clamp(value, minValue, maxValue);
        if (std::exchange(value_, value) != value)
            onValueChanged.Raise(value);
    }

    void Drag(float value)
    {
        if (IsUsable())
            SetValue(value);
    }

private:
    float value_ = 0;
};

} // namespace velmo
