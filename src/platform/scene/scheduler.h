#pragma once

#include "platform/base/handle.h"
#include "platform/base/routine.h"

#include <cstdint>
#include <vector>

namespace velmo {

class Component;
struct StartedRoutine;

/// Refers to a started routine without keeping it alive.
class RoutineHandle {
public:
    bool IsRunning() const;

    /// Ends the routine where it waits. A routine that stops itself runs on until its next wait.
    void Stop();

private:
    friend class Scheduler;
    std::weak_ptr<StartedRoutine> started_;
};

/// Runs one world's routines, in the order in which they were started.
class Scheduler {
public:
    enum class Lasts { WhileShown, UntilDestroyed };

    /// Runs the routine up to its first wait.
    RoutineHandle Start(Component& owner, Routine routine, Lasts lasts);

    void SetTime(std::uint64_t frame, double seconds);
    void ResumeDue();

    /// Ends the routines whose owner has been hidden or is being destroyed.
    void EndOrphans();

private:
    void Resume(StartedRoutine& started) const;

    std::vector<std::shared_ptr<StartedRoutine>> routines_;
    std::uint64_t frame_ = 0;
    double seconds_ = 0;
};

} // namespace velmo
