/*
 * Collects the controls declared in a frame, and hands a user's action to the enabled control with
 * the same rectangle one frame later.
 */
#include "platform/scene/debug_gui.h"

#include <utility>

namespace velmo {

void DebugGui::Label(Rect rect, std::string text, Color color, int fontSize)
{
    elements_.push_back({Element::Kind::Label, rect, std::move(text), enabled, color, fontSize});
}

bool DebugGui::Button(Rect rect, std::string text)
{
    elements_.push_back({Element::Kind::Button, rect, std::move(text), enabled});
    return IsActedOn(rect);
}

std::string DebugGui::TextField(Rect rect, std::string text, int maxLength)
{
    if (IsActedOn(rect))
        text = current_->text;
    elements_.push_back({Element::Kind::TextField, rect, text, enabled, {}, DefaultFontSize, maxLength});
    return text;
}

void DebugGui::BeginFrame()
{
    elements_.clear();
    enabled = true;
    // Moving the action here gives it exactly one frame: the next BeginFrame overwrites it,
    // whether or not a control took it.
    current_ = std::exchange(action_, std::nullopt);
}

} // namespace velmo
