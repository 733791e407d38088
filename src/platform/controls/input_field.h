#pragma once

#include "platform/controls/control.h"

#include <string>

namespace velmo {

/// One line of editable text.
class InputField : public Control {
public:
    std::string text;
    /// Editing has ended, by Enter or by the focus moving away. The Enter that confirms an input method's conversion
    /// does not end it.
    Event<> onEndEdit;

    void Edit(std::string typed)
    {
        if (IsUsable())
            text = std::move(typed);
    }

    void EndEdit()
    {
        if (IsUsable())
            onEndEdit.Raise();
    }
};

} // namespace velmo
