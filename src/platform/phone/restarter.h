#pragma once

#include "platform/scene/world.h"

namespace velmo {

/// Ends a world in good order and notes that the program is to start again.
class Restarter {
public:
    /// The current world's.
    static Restarter& Current() { return World::Current().State<Restarter>(); }

    /// Does nothing while the user is already quitting.
    void Relaunch();
    bool IsRelaunching() const { return relaunching_; }

private:
    bool relaunching_ = false;
};

/// Replaces this process with a new run of its program, with the same arguments. Throws when it cannot.
[[noreturn]] void RelaunchProcess(const std::vector<std::string>& arguments);

} // namespace velmo
