/*
 * Runs coroutines step by step. Start takes a routine to its first wait, Resume turns each wait
 * into a due frame and time, and ResumeDue continues those whose frame, time and flag all permit
 * it. Ended routines stay listed until ResumeDue has finished its pass, because a running routine
 * may itself cause others to end.
 */
#include "platform/scene/scheduler.h"

#include "platform/base/guard.h"
#include "platform/scene/scene_object.h"

#include <optional>

namespace velmo {

struct StartedRoutine {
    Handle<Component> owner;
    Scheduler::Lasts lasts = Scheduler::Lasts::WhileShown;
    std::optional<Routine> routine;
    RoutineWait wait;
    std::uint64_t dueFrame = 0;
    double dueTime = 0;
    bool executing = false;
    bool ended = false;

    void End()
    {
        ended = true;
        // A coroutine's frame must not be destroyed while it executes. A routine that stops itself
        // is only marked here, and Resume frees it once it suspends.
        if (!executing)
            routine.reset();
    }

    bool IsOrphan() const
    {
        if (!owner || owner->Object().IsBeingDestroyed())
            return true;
        return lasts == Scheduler::Lasts::WhileShown && !owner->Object().IsShown();
    }
};

bool RoutineHandle::IsRunning() const
{
    const auto started = started_.lock();
    return started && !started->ended;
}

void RoutineHandle::Stop()
{
    if (const auto started = started_.lock())
        started->End();
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine, Lasts lasts)
{
    const auto started = std::make_shared<StartedRoutine>();
    started->owner = owner;
    started->lasts = lasts;
    if (started->IsOrphan())
        return {};

    // The promise keeps a pointer into the shared object, whose address stays the same when the
    // list grows.
    routine.frame_.promise().wait = &started->wait;
    started->wait.resume = routine.frame_;
    started->routine.emplace(std::move(routine));
    // Listed before its first step, so that EndOrphans finds it if that step hides the owner.
    routines_.push_back(started);
    Resume(*started);

    RoutineHandle handle;
    handle.started_ = started;
    return handle;
}

void Scheduler::SetTime(std::uint64_t frame, double seconds)
{
    frame_ = frame;
    seconds_ = seconds;
}

void Scheduler::ResumeDue()
{
    // Frame times are rounded; without the slack, six frames of 1/60 s could fall short of 0.1 s.
    constexpr double slack = 1e-5;
    // The count is taken beforehand, so routines started during this pass wait for the next one.
    for (std::size_t i = 0, count = routines_.size(); i < count; ++i) {
        StartedRoutine& started = *routines_[i];
        if (started.ended || frame_ < started.dueFrame || seconds_ + slack < started.dueTime)
            continue;
        if (!started.wait.flag || *started.wait.flag)
            Resume(started);
    }
    std::erase_if(routines_, [](const auto& started) { return started->ended; });
}

void Scheduler::EndOrphans()
{
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        if (routines_[i]->IsOrphan())
            routines_[i]->End();
    }
}

void Scheduler::Resume(StartedRoutine& started) const
{
    started.executing = true;
    started.wait.resume.resume();
    started.executing = false;

    const Routine::Frame frame = started.routine->frame_;
    if (frame.done() && frame.promise().error)
        Guard(*started.owner, [&] { std::rethrow_exception(frame.promise().error); });
    if (frame.done() || started.ended) {
        started.End();
        return;
    }
    // At least one frame passes: a wait of 0 frames set in frame 7 is due in frame 8.
    started.dueFrame = frame_ + std::max(started.wait.frames, 1);
    started.dueTime = seconds_ + started.wait.seconds;
}

} // namespace velmo
