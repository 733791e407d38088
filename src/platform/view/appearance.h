#pragma once

#include "platform/base/color.h"
#include "platform/controls/sprite.h"
#include "platform/scene/scene_object.h"

namespace velmo {

/// Everything that a view can show of one object, gathered from its components.
struct Appearance {
    static Appearance Of(const SceneObject& object);

    bool shown = false;
    Vector3 position;
    Vector3 scale{1, 1, 1};
    /// About the screen's axis, in degrees.
    float rotation = 0;

    bool interactable = false;
    bool usable = false;
    bool selected = false;
    int focusRequests = 0;

    std::string text;
    bool isOn = false;
    /// A slider's value, a dropdown's position, a scroll view's position or an image's fill amount.
    float value = 0;
    float minValue = 0;
    float maxValue = 1;
    std::vector<std::string> options;

    Sprite sprite;
    std::optional<Color> color;
    float aspectRatio = 1;

    friend bool operator==(const Appearance&, const Appearance&) = default;
};

} // namespace velmo
