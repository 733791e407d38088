#include "visitor/visitor.h"

// A phone relaunches by replacing its process, and the script then starts over with the same arguments.

namespace velmo::test {

namespace {

/// Tells the next run that the visit is over.
constexpr const char* BroughtBack = "VELMO_VISITOR_BROUGHT_BACK";

} // namespace

bool Visitor::WaitForStart()
{
    window_.WaitFor("LoginPanel");
    window_.WaitFrames(4);
    window_.WaitUntil("the cover to lift", [this] { return !window_.Shows("RestartCover") || world_.HasQuit(); });
    if (world_.HasQuit()) {
        Say("relaunching");
        return false;
    }
    if (qEnvironmentVariableIsSet(BroughtBack)) {
        Say("back at the login");
        return false;
    }
    return true;
}

void Visitor::PutAwayAndBringBack()
{
    frame_.showMinimized();
    window_.WaitFor("LoginPanel");
    Say("left");
    frame_.showNormal();
    window_.WaitUntil("the relaunch", [this] { return world_.HasQuit(); });
    qputenv(BroughtBack, "1");
}

} // namespace velmo::test
