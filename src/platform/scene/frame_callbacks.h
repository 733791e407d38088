#pragma once

#include "platform/scene/component.h"

#include <vector>

namespace velmo {

/// The running components of one world, in the order in which their callbacks are made.
class FrameCallbacks {
public:
    /// The component takes part from the next `StartNewcomers` on.
    void Add(Component& component);
    void StartNewcomers();

    void FixedUpdate();
    void Update();
    void LateUpdate();
    void DrawDebugGui(DebugGui& gui);
    void Pause(bool paused);
    void Quit();

private:
    template <class Call>
    void ForEach(Call call);

    std::vector<Handle<Component>> newcomers_;
    std::vector<Handle<Component>> listed_;
};

} // namespace velmo
