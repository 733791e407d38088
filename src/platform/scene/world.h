#pragma once

#include "platform/base/event.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/base/services.h"
#include "platform/scene/debug_gui.h"
#include "platform/scene/frame_callbacks.h"
#include "platform/scene/input.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/screen.h"

#include <atomic>
#include <map>

namespace velmo {

/// One running application: its objects, clock, random source and services. Worlds share nothing, so one process
/// can run several. Everything here belongs to the thread that steps the world.
class World {
public:
    static constexpr float FixedDeltaTime = 0.02F;
    /// How long quitting waits for work that holds it.
    static constexpr double QuitGraceSeconds = 3;

    explicit World(std::uint64_t seed = 0);
    ~World();

    /// The world whose code is running. Throws when there is none.
    static World& Current();

    /// Makes a world current on this thread for as long as it lives. Frames do so by themselves.
    class Scope {
    public:
        explicit Scope(World& world);
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope();

    private:
        World* previous_;
    };

    Input input;
    Screen screen;
    DebugGui debugGui;
    Random random;
    log::Log log;

    /// The platform's own parts of a frame: before everything, between routines and `LateUpdate`, and last.
    Event<> networkInput;
    Event<> solveBodies;
    Event<> networkOutput;

    /// Runs one frame that comes `deltaTime` seconds after the last.
    void Step(float deltaTime);

    /// Seconds of frame time since the world began. Any thread may ask.
    double Time() const { return time_; }
    float DeltaTime() const { return deltaTime_; }
    std::uint64_t FrameCount() const { return frameCount_; }

    void RegisterScene(std::string name, ObjectTemplate build);
    /// Replaces the scene at the end of this frame. Throws for a name that is not registered.
    void LoadScene(const std::string& name);
    /// The scene's root object, which bears the scene's name.
    SceneObject& Root() const { return *root_; }

    /// The first component of that class in the scene, shown or not.
    template <class T>
    Handle<T> FindComponent() const
    {
        return root_->GetComponentInChildren<T>();
    }

    /// Hands over the world's form of an outside facility. Services outlive the scene and end in reverse order.
    template <class Interface>
    void Provide(std::shared_ptr<Interface> service)
    {
        services_.Provide(std::move(service));
    }

    /// Throws when none was provided.
    template <class Interface>
    Interface& Service() const
    {
        return services_.Get<Interface>();
    }

    /// This world's one `T`, made on first use: the home of what would otherwise be static data.
    template <class T>
    T& State()
    {
        return services_.State<T>();
    }

    /// A phone has moved the application to the background, or back. Call it between frames.
    void SetPaused(bool paused);

    /// The next frame raises `OnQuit`. Frames then go on until nothing holds the quit or the grace time is over.
    void RequestQuit();
    /// Delays the end of the application while the result, or a copy of it, is kept.
    [[nodiscard]] std::shared_ptr<void> HoldQuit() const { return quitHolds_; }
    bool IsQuitting() const { return quitRequested_; }
    bool HasQuit() const;
    /// True while the world itself is being destroyed.
    bool IsShuttingDown() const { return shuttingDown_; }

private:
    friend class Component;
    friend class SceneObject;

    /// Makes `world`, its services and its log current on this thread, or none; gives back the world that was.
    static World* MakeCurrent(World* world);

    void RaiseQuitIfRequested();
    void RunFixedSteps();
    void DestroyDoomed();
    void ReplaceScene();

    Services services_;
    std::map<std::string, ObjectTemplate> scenes_;
    std::string nextScene_;

    Scheduler scheduler_;
    FrameCallbacks callbacks_;
    std::unique_ptr<SceneObject> root_;
    std::vector<Handle<SceneObject>> doomed_;

    std::atomic<double> time_ = 0;
    double fixedTime_ = 0;
    float deltaTime_ = 0;
    std::uint64_t frameCount_ = 0;

    bool paused_ = false;
    bool quitRequested_ = false;
    std::optional<double> quitDeadline_;
    std::shared_ptr<void> quitHolds_ = std::make_shared<char>();
    bool shuttingDown_ = false;
};

} // namespace velmo
