#pragma once

#include "common/message_info.h"

namespace velmo {

/// A line of the log. It is never sent.
struct ChatLog : MessageInfo {
    /// When this peer accepted the line, in local time.
    std::string TimeStamp;
};

} // namespace velmo
