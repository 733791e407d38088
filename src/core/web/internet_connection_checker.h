#pragma once

#include "platform/base/callback.h"
#include "platform/scene/one_per_world.h"

namespace velmo {

/// Tells whether the probe page can be fetched right now. Nothing is cached.
class InternetConnectionChecker : public Component, public OnePerWorld<InternetConnectionChecker> {
public:
    std::string testUrl;

    /// Calls back exactly once. Any network or HTTP error counts as offline.
    Routine CheckInternetConnection(Callback<bool> callback) const;

    /// Runs the probe and logs the result.
    void InternetConnectionCheckTest();
};

} // namespace velmo
