#include "platform/scene/world.h"

#include "platform/base/guard.h"

namespace velmo {

namespace {

thread_local World* currentWorld = nullptr;

} // namespace

World* World::MakeCurrent(World* world)
{
    log::Redirect(world ? &world->log : nullptr);
    Services::MakeCurrent(world ? &world->services_ : nullptr);
    return std::exchange(currentWorld, world);
}

World::Scope::Scope(World& world)
    : previous_(MakeCurrent(&world))
{
}

World::Scope::~Scope()
{
    MakeCurrent(previous_);
}

World::World(std::uint64_t seed)
    : random(seed)
    , root_(new SceneObject(*this, nullptr, {}))
{
    root_->SetActive(true);
}

World::~World()
{
    const Scope scope(*this);
    shuttingDown_ = true;
    root_->TearDown();
    root_.reset();
    services_.Clear();
}

World& World::Current()
{
    if (!currentWorld)
        throw std::logic_error("no world is current on this thread");
    return *currentWorld;
}

void World::Step(float deltaTime)
{
    const Scope scope(*this);
    deltaTime_ = deltaTime;
    time_ += deltaTime;
    scheduler_.SetTime(++frameCount_, time_);

    Guard(*this, [this] { networkInput.Raise(); });
    callbacks_.StartNewcomers();
    RaiseQuitIfRequested();
    RunFixedSteps();
    callbacks_.Update();
    scheduler_.ResumeDue();
    Guard(*this, [this] { solveBodies.Raise(); });
    callbacks_.LateUpdate();
    debugGui.BeginFrame();
    callbacks_.DrawDebugGui(debugGui);
    DestroyDoomed();
    Guard(*this, [this] { networkOutput.Raise(); });

    input.EndFrame();
    if (!nextScene_.empty())
        ReplaceScene();
}

void World::RegisterScene(std::string name, ObjectTemplate build)
{
    scenes_[std::move(name)] = std::move(build);
}

void World::LoadScene(const std::string& name)
{
    if (!scenes_.contains(name))
        throw std::invalid_argument(Format("there is no scene named {}", name));
    nextScene_ = name;
}

void World::SetPaused(bool paused)
{
    const Scope scope(*this);
    if (std::exchange(paused_, paused) != paused)
        callbacks_.Pause(paused);
}

void World::RequestQuit()
{
    quitRequested_ = true;
}

bool World::HasQuit() const
{
    return quitDeadline_ && (quitHolds_.use_count() == 1 || time_ >= *quitDeadline_);
}

void World::RaiseQuitIfRequested()
{
    if (!quitRequested_ || quitDeadline_)
        return;
    quitDeadline_ = time_ + QuitGraceSeconds;
    callbacks_.Quit();
}

void World::RunFixedSteps()
{
    // After a stall the missed steps are dropped, or catching up would cause the next stall.
    constexpr double longestBacklog = 0.34;
    fixedTime_ = std::max(fixedTime_, time_ - longestBacklog);
    while (fixedTime_ + FixedDeltaTime <= time_) {
        fixedTime_ += FixedDeltaTime;
        callbacks_.FixedUpdate();
    }
}

void World::DestroyDoomed()
{
    // A destruction callback may doom further objects.
    for (std::size_t i = 0; i < doomed_.size(); ++i) {
        if (SceneObject* object = doomed_[i].Get(); object && object->Parent()) {
            object->TearDown();
            object->Detach();
        }
    }
    doomed_.clear();
}

void World::ReplaceScene()
{
    root_->TearDown();
    root_.reset(new SceneObject(*this, nullptr, std::exchange(nextScene_, {})));
    scenes_.at(root_->name)(*root_);
    root_->SetActive(true);
}

} // namespace velmo
