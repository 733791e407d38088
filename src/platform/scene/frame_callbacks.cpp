/*
 * Keeps the running components sorted by their order and makes their callbacks. Add merely queues
 * a component, so one that begins to run during a callback does not disturb the list being walked.
 * StartNewcomers later moves the queue into that list.
 */
#include "platform/scene/frame_callbacks.h"

#include "platform/base/guard.h"

#include <algorithm>

namespace velmo {

void FrameCallbacks::Add(Component& component)
{
    newcomers_.emplace_back(component);
}

void FrameCallbacks::StartNewcomers()
{
    // A component that stopped and ran again since the last call is still listed, so it keeps its
    // place and its queue entry is skipped below.
    std::erase_if(listed_, [](const Handle<Component>& component) {
        if (component)
            component->listed_ = component->running_;
        return !component || !component->listed_;
    });

    // A start callback may show further objects, which start in this frame too.
    for (std::size_t i = 0; i < newcomers_.size(); ++i) {
        // Read by index, since a Start callback may append to the queue and reallocate it.
        Component* component = newcomers_[i].Get();
        if (!component || !component->running_ || component->listed_)
            continue;
        component->listed_ = true;
        const auto orderOf = [](const Handle<Component>& other) { return other->Order(); };
        // The upper bound puts it behind its equals: a Normal joining Early, Normal, Late lands
        // just before Late.
        listed_.emplace(std::ranges::upper_bound(listed_, component->Order(), {}, orderOf), component);
        if (!std::exchange(component->started_, true))
            Guard(*component, [component] { component->Start(); });
    }
    newcomers_.clear();
}

template <class Call>
void FrameCallbacks::ForEach(Call call)
{
    for (const Handle<Component>& handle : listed_) {
        // Checked at each call, because an earlier callback in the same walk may have stopped this
        // one.
        if (Component* component = handle.Get(); component && component->running_)
            Guard(*component, [&] { call(*component); });
    }
}

void FrameCallbacks::FixedUpdate()
{
    ForEach([](Component& component) { component.FixedUpdate(); });
}

void FrameCallbacks::Update()
{
    ForEach([](Component& component) { component.Update(); });
}

void FrameCallbacks::LateUpdate()
{
    ForEach([](Component& component) { component.LateUpdate(); });
}

void FrameCallbacks::DrawDebugGui(DebugGui& gui)
{
    ForEach([&gui](Component& component) { component.OnDebugGui(gui); });
}

void FrameCallbacks::Pause(bool paused)
{
    ForEach([paused](Component& component) { component.OnPause(paused); });
}

void FrameCallbacks::Quit()
{
    ForEach([](Component& component) { component.OnQuit(); });
}

} // namespace velmo
