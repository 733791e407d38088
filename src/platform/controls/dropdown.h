#pragma once

#include "platform/controls/control.h"

#include <string>
#include <vector>

namespace velmo {

class Dropdown : public Control {
public:
    Event<int> onValueChanged;
    /// Whether the list is unfolded; written by the window.
    bool isOpen = false;

    const std::vector<std::string>& Options() const { return options_; }
    void AddOption(std::string option) { options_.push_back(std::move(option)); }
    /// Replaces the options and returns to the first one, without raising the event.
    void SetOptions(std::vector<std::string> options);
    void ClearOptions() { SetOptions({}); }

    /// The chosen position; 0 when there are no options.
    int Value() const { return value_; }
    /// The chosen option; empty when there are none.
    std::string Text() const;
    /// Both clamp the position to the options.
    void SetValue(int value);
    void SetValueWithoutNotify(int value);

    void Choose(int value);

protected:
    void OnDisable() override { isOpen = false; }

private:
    std::vector<std::string> options_;
    int value_ = 0;
};

} // namespace velmo
