/*
 * Keeps the options and the chosen position, which is a valid index whenever there are options.
 */
#include "platform/controls/dropdown.h"

namespace velmo {

void Dropdown::SetOptions(std::vector<std::string> options)
{
    options_ = std::move(options);
    value_ = 0;
}

std::string Dropdown::Text() const
{
    return options_.empty() ? std::string() : options_[value_];
}

void Dropdown::SetValue(int value)
{
    const int previous = value_;
    SetValueWithoutNotify(value);
    if (value_ != previous)
        onValueChanged.Raise(value_);
}

void Dropdown::SetValueWithoutNotify(int value)
{
    // Without options the upper bound would be -1, below the lower one, which `std::clamp` does
    // not allow. With three options, 7 becomes 2.
    value_ = std::clamp(value, 0, std::max(static_cast<int>(options_.size()) - 1, 0));
}

void Dropdown::Choose(int value)
{
    if (IsUsable())
        SetValue(value);
}

} // namespace velmo
