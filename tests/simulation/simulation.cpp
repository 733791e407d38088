#include "simulation/simulation.h"

namespace velmo::test {

Simulation::Simulation(std::uint64_t seed)
    : random(seed)
{
}

Simulation::~Simulation() = default;

SimulatedApp& Simulation::Launch(AppSetup setup)
{
    SimulatedApp& app = apps_.emplace_back(*this, std::move(setup));
    Step(6);
    return app;
}

void Simulation::Remove(SimulatedApp& app)
{
    entered_.reset();
    apps_.remove_if([&](const SimulatedApp& other) { return &other == &app; });
}

void Simulation::Step(int frames)
{
    for (int i = 0; i < frames; ++i) {
        clock->Advance(FrameTime);
        web->Deliver();
        for (SimulatedApp& app : apps_) {
            if (!app.world.HasQuit())
                app.world.Step(FrameTime);
        }
    }
}

void Simulation::Run(double seconds)
{
    Step(static_cast<int>(std::lround(seconds / FrameTime)));
}

bool Simulation::RunUntil(const std::function<bool()>& condition, double seconds)
{
    for (const double deadline = clock->Elapsed() + seconds; !condition(); Step()) {
        if (clock->Elapsed() >= deadline)
            return false;
    }
    return true;
}

std::string Simulation::Configuration() const
{
    return Format("[web]\napiHost = '{0}'\nprobePage = '{0}/'\n", MemoryWeb::Host);
}

void Simulation::Enter(World& world)
{
    entered_.reset();
    entered_.emplace(world);
}

} // namespace velmo::test
