#pragma once

#include "platform/scene/component.h"

#include <string>

namespace velmo {

/// Posts a report on the device and the login to the developers' chat channel. A failed post is only logged.
class VelmoSlackNotify : public Component {
public:
    /// The webhook's address.
    std::string url;

    void NotifyError(std::string reasonStr, std::string matchList);
    /// Posts a report that names no failure, to try the webhook.
    void PostText();

private:
    Routine PostReport(std::string username, std::string reasonStr, std::string matchList) const;
};

} // namespace velmo
