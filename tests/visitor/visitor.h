#pragma once

#include "app/application.h"
#include "window_driver/window_driver.h"

namespace velmo::test {

struct VisitPlan {
    std::string email;
    std::string password = "demo";
    Path screenshots;
    std::optional<std::pair<int, int>> size;
};

/// Plays one user's visit and prints what that user sees.
class Visitor {
public:
    Visitor(Application& application, VisitPlan plan);

    /// Throws when it cannot get as far as the plan goes.
    void Play();

private:
    void LogIn();

    void Watch();
    void Photograph(const std::string& step);

    World& world_;
    WindowDriver window_;
    VisitPlan plan_;
    std::string dialog_;
    int photographs_ = 0;
};

} // namespace velmo::test
