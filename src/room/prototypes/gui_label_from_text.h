#pragma once

#include "platform/controls/image.h"
#include "platform/controls/label.h"
#include "platform/scene/scene_object.h"

namespace velmo {

/// Shows a text on a picture that is just large enough for it. The window draws it as a `TextNote`.
class GUILabelFromText : public Component {
public:
    /// The text itself, as the scene carries it.
    std::string textFile;
    Sprite textBackground;
    /// Of the top left corner, in screen units.
    Vector2 position;
    std::string text;

private:
    void Start() override
    {
        text = textFile;
        label_ = Object().AddComponent<Label>();
        background_ = Object().AddComponent<Image>();
    }

    void OnDebugGui(DebugGui&) override
    {
        label_->text = text;
        background_->sprite = textBackground;
        GetTransform().localPosition = {position.x, position.y};
    }

    Handle<Label> label_;
    Handle<Image> background_;
};

} // namespace velmo
