#pragma once

#include "platform/base/color.h"

#include <optional>
#include <string>
#include <vector>

namespace velmo {

/// In screen units from the top left corner.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    friend bool operator==(Rect, Rect) = default;
};

/// Immediate-mode controls for developers: components declare them anew in every frame's `OnDebugGui`, and a
/// control is known from frame to frame by its rectangle.
class DebugGui {
public:
    static constexpr Color Yellow{1, 0.92156863F, 0.015686275F, 1};
    static constexpr int DefaultFontSize = 13;

    struct Element {
        enum class Kind { Label, Button, TextField };

        Kind kind = Kind::Label;
        Rect rect;
        std::string text;
        bool enabled = true;
        Color color;
        int fontSize = DefaultFontSize;
        int maxLength = 0;

        friend bool operator==(const Element&, const Element&) = default;
    };

    /// Applies to the controls declared after it in this frame.
    bool enabled = true;

    void Label(Rect rect, std::string text, Color color = {}, int fontSize = DefaultFontSize);
    /// True in the frame after it was pressed.
    bool Button(Rect rect, std::string text);
    /// Gives the text as the user has edited it.
    std::string TextField(Rect rect, std::string text, int maxLength);

    /// The controls of the last frame, and what the user does with them.
    const std::vector<Element>& Elements() const { return elements_; }
    void Press(Rect rect) { action_ = Action{rect, {}}; }
    void Edit(Rect rect, std::string text) { action_ = Action{rect, std::move(text)}; }

    void BeginFrame();

private:
    struct Action {
        Rect rect;
        std::string text;
    };

    bool IsActedOn(Rect rect) const { return enabled && current_ && current_->rect == rect; }

    std::vector<Element> elements_;
    std::optional<Action> action_;
    std::optional<Action> current_;
};

} // namespace velmo
