#pragma once

#include "platform/scene/scheduler.h"
#include "platform/scene/transform.h"

namespace velmo {

class DebugGui;
class SceneObject;
class World;

/// Where a component's `Update` and `LateUpdate` run among the others'. Equals run in the order of their starts.
enum class FrameOrder { Earliest, Early, Normal, Late, Latest };

/// One concern of a scene object. An error that escapes from a callback is logged and the frame goes on.
class Component : public Referable {
public:
    /// Neither may be used in a constructor.
    SceneObject& Object() const { return *object_; }
    World& GetWorld() const;
    Transform& GetTransform() const;

    /// A disabled component gets no per-frame callbacks; its routines go on.
    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object that is shown.
    bool IsRunning() const { return running_; }

    /// Runs a routine up to its first wait. It ends when the object is hidden, and on a hidden object never begins.
    RoutineHandle StartRoutine(Routine routine);
    /// The same for work that goes on while the object is hidden and ends only with its destruction.
    RoutineHandle StartTask(Routine routine);

protected:
    /// Once, when the object is first shown, even if the component is disabled.
    virtual void OnCreate() { }
    virtual void OnEnable() { }
    /// Once, before the component's first frame.
    virtual void Start() { }
    /// Every `World::FixedDeltaTime` seconds.
    virtual void FixedUpdate() { }
    virtual void Update() { }
    /// After the routines and the body solver.
    virtual void LateUpdate() { }
    virtual void OnDebugGui(DebugGui&) { }
    virtual void OnPause(bool /*paused*/) { }
    /// The application is about to end; see `World::HoldQuit`.
    virtual void OnQuit() { }
    virtual void OnDisable() { }
    /// Only if it was created. Handles to the object's components still work here; a routine does not start.
    virtual void OnDestroy() { }

    virtual FrameOrder Order() const { return FrameOrder::Normal; }

private:
    friend class SceneObject;
    friend class FrameCallbacks;

    void CreateIfShown();
    /// Raises `OnEnable` or `OnDisable` if the component should begin or cease to run.
    void UpdateRunning();

    SceneObject* object_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool running_ = false;
    bool started_ = false;
    bool listed_ = false;
};

} // namespace velmo
