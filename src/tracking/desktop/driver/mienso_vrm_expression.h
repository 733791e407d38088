#pragma once

#include "platform/avatar/blend_shape_key.h"

namespace velmo {

/// One expression that the driver can show, with the state of its cross-fade.
class MiensoVRMExpression {
public:
    /// The recognizer's label that selects it.
    std::string trigger = "neutral";
    BlendShapePreset blendShapePreset = BlendShapePreset::Unknown;
    /// Shown in place of the preset unless it is empty.
    std::string customBlendShapeName;
    bool additive = true;
    float weight = 1;
    /// Gains on the mouth and the brows while the expression shows at all.
    float visemeFactor = 1;
    float eyebrowWeight = 1;
    /// Milliseconds for the whole way from 0 to 1.
    float transitionTime = 0;
    bool enableVisemes = true;
    bool enableBlinking = true;

    /// The Windows virtual-key code and modifiers that are reserved for it. No key is polled.
    int hotkey = -1;
    bool shiftKey = false;
    bool ctrlKey = false;
    bool altKey = false;
    bool toggle = true;

    /// The cost that training puts on mistaking this label.
    float errorWeight = 1;

    BlendShapeKey blendShapeKey;
    bool toggled = false;
    /// Wanted in this update.
    bool triggered = false;

    /// Works out the key and ends any fade.
    void Reset();
    bool IsChanging() const { return !reached || lastActive != triggered; }

    /// Moves the fade on to the world's time `now` and gives its weight, 0 to 1. A fade takes no longer than
    /// `baseTransitionTime` milliseconds, so that two expressions that cross end together.
    float GetWeight(float baseTransitionTime, double now);

private:
    void BeginFade(double now);

    bool reached = true;
    bool lastActive = false;
    double stateChangedTime = -1;
    float stateChangedWeight = 0;
    float lastWeight = 0;
    float targetWeight = 0;
    float remainingWeight = 0;
    float currentTransitionTime = 0;
};

} // namespace velmo
