#pragma once

#include "memory_network/memory_servers.h"
#include "simulation/memory_web.h"
#include "simulation/simulated_app.h"
#include "simulation/stepped_clock.h"

#include <list>

namespace velmo::test {

/// Any number of applications and their servers on one stepped clock. The same seed gives the same run.
class Simulation {
public:
    static constexpr float FrameTime = 1.0F / 60;

    explicit Simulation(std::uint64_t seed = 1);
    ~Simulation();

    Random random;
    const std::shared_ptr<SteppedClock> clock = std::make_shared<SteppedClock>();
    const std::shared_ptr<MemoryWeb> web = std::make_shared<MemoryWeb>(*clock);
    MemoryInternet internet;
    MemoryServers servers{internet};
    /// Runs one application's frame. A benchmark wraps it to time that frame alone.
    std::function<void(World&)> stepWorld = [](World& world) { world.Step(FrameTime); };

    /// Starts an application and runs until its scene is ready for the user.
    SimulatedApp& Launch(AppSetup setup = {});
    /// Ends an application without its quit callbacks.
    void Remove(SimulatedApp& app);

    /// An application that has quit, or is frozen, gets no frames.
    void Step(int frames = 1);
    void Run(double seconds);
    /// Tells whether the condition came to hold in time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds = 30);

private:
    friend class SimulatedApp;

    /// The settings that lead an application to this simulation's servers.
    std::string Configuration(const std::string& accessKey) const;
    void Enter(World& world);

    std::list<SimulatedApp> apps_;
    std::optional<World::Scope> entered_;
};

} // namespace velmo::test
