#pragma once

#include "platform/base/log.h"
#include "platform/controls/button.h"

#include <deque>

namespace velmo {

/// Keeps the log's latest lines for a phone, which has no terminal. It listens only in debug mode, and belongs on
/// an object that is always shown, so that it has the lines from before the console was opened.
class DebugConsole : public Component {
public:
    Handle<Label> lines;
    Handle<Button> clearButton;

private:
    void OnCreate() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void Keep(log::Level level, std::string_view line);

    std::function<void(log::Level, std::string_view)> formerWriter_;
    std::deque<std::string> kept_;
    bool changed_ = false;
};

} // namespace velmo
