/*
 * Moves the clock, the web, the network and the applications forward together, frame by frame.
 * Run, RunUntil and Launch all go through Step, so nothing here advances time in another way. At
 * most one world is entered at a time, and its scope is kept here between calls.
 */
#include "simulation/simulation.h"

namespace velmo::test {

Simulation::Simulation(std::uint64_t seed)
    : random(seed)
    , internet(seed)
{
}

Simulation::~Simulation() = default;

SimulatedApp& Simulation::Launch(AppSetup setup)
{
    // A list keeps its elements in place, so the reference returned stays good while other
    // applications come and go.
    SimulatedApp& app = apps_.emplace_back(*this, std::move(setup));
    Step(6);
    return app;
}

void Simulation::Remove(SimulatedApp& app)
{
    // The scope may belong to the world that is about to be destroyed, so it has to end first.
    entered_.reset();
    apps_.remove_if([&](const SimulatedApp& other) { return &other == &app; });
}

void Simulation::Step(int frames)
{
    for (int i = 0; i < frames; ++i) {
        // Time and answers move before the applications do. A web request made in one frame is
        // thus answered at the start of the next, before any world steps.
        clock->Advance(FrameTime);
        web->Deliver();
        internet.Advance(std::chrono::round<transport::Duration>(std::chrono::duration<float>(FrameTime)));
        for (SimulatedApp& app : apps_) {
            if (!app.world.HasQuit() && !app.frozen)
                stepWorld(app.world);
        }
    }
}

void Simulation::Run(double seconds)
{
    Step(static_cast<int>(std::lround(seconds / FrameTime)));
}

bool Simulation::RunUntil(const std::function<bool()>& condition, double seconds)
{
    // The condition is tested before the first frame and again before the deadline is looked at,
    // so one that comes true in the last frame still counts.
    for (const double deadline = clock->Elapsed() + seconds; !condition(); Step()) {
        if (clock->Elapsed() >= deadline)
            return false;
    }
    return true;
}

std::string Simulation::Configuration(const std::string& accessKey) const
{
    const auto table = [](std::string_view name, const transport::ServerAccess& server) {
        return Format("[network.{}]\nhost = '{}'\nport = {}\nfingerprint = '{}'\n", name, server.address.host,
                      server.address.port, server.fingerprint);
    };
    return Format("[network]\naccessKey = '{}'\n", accessKey) + table("matchmaker", servers.Matchmaker())
        + table("relay", servers.Relay()) + Format("[web]\napiHost = '{0}'\nprobePage = '{0}/'\n", web->host);
}

void Simulation::Enter(World& world)
{
    entered_.reset();
    entered_.emplace(world);
}

} // namespace velmo::test
