/*
 * Derives whether a component runs from three conditions: it has been created, is enabled and sits
 * on a shown object. Routines are handed to the world's scheduler with this component as their
 * owner.
 */
#include "platform/scene/component.h"

#include "platform/base/guard.h"
#include "platform/scene/world.h"

namespace velmo {

World& Component::GetWorld() const
{
    return object_->GetWorld();
}

Transform& Component::GetTransform() const
{
    return object_->transform;
}

void Component::SetEnabled(bool enabled)
{
    enabled_ = enabled;
    UpdateRunning();
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    return GetWorld().scheduler_.Start(*this, std::move(routine), Scheduler::Lasts::WhileShown);
}

RoutineHandle Component::StartTask(Routine routine)
{
    return GetWorld().scheduler_.Start(*this, std::move(routine), Scheduler::Lasts::UntilDestroyed);
}

void Component::CreateIfShown()
{
    if (created_ || !object_->IsShown())
        return;
    created_ = true;
    Guard(*this, [this] { OnCreate(); });
}

void Component::UpdateRunning()
{
    const bool shouldRun = created_ && enabled_ && object_->IsShown();
    if (running_ == shouldRun)
        return;
    // The flag changes before the callback, so an OnEnable that calls SetEnabled(true) finds
    // nothing to do instead of raising itself again.
    running_ = shouldRun;
    if (running_)
        GetWorld().callbacks_.Add(*this);
    Guard(*this, [this] { running_ ? OnEnable() : OnDisable(); });
}

} // namespace velmo
