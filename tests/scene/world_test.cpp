/*
 * Drives a `World` by hand, frame by frame, and checks the order in which callbacks, routines,
 * tasks, events and services run and end. `Probe` writes what happens to it into a trace, with the
 * name of its object in front. `Step` runs frames and hands the trace over emptied, so an
 * expectation sees only what came since the last emptying. The fixture keeps its world current
 * through a scope and collects the world's log lines in `errors`, where exceptions from callbacks
 * and routines turn up.
 */
#include "platform/base/callback.h"
#include "platform/base/pending.h"
#include "platform/base/services.h"
#include "platform/scene/one_per_world.h"

#include <gmock/gmock.h>

namespace velmo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Trace = std::vector<std::string>;

constexpr float FrameTime = 1.0F / 60;

class Probe : public Component, public OnePerWorld<Probe> {
public:
    explicit Probe(Trace& trace, FrameOrder order = FrameOrder::Normal)
        : trace_(trace)
        , order_(order)
    {
    }

    bool failsInUpdate = false;

    void Note(const std::string& what) { trace_.push_back(Object().name + " " + what); }

    // Takes the text by value because the coroutine outlives the call. A reference to the caller's
    // temporary would dangle after the first wait.
    Routine NoteAfter(Delay delay, std::string what)
    {
        co_await delay;
        Note(what);
    }

    // Notes "returned" only if the inner routine came to its end. If it throws or is ended early,
    // the note is missing from the trace.
    Routine Nest(Routine inner)
    {
        co_await inner;
        Note("returned");
    }

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override
    {
        // Following an empty handle throws, which leaves this callback before its own note.
        if (failsInUpdate)
            Handle<Probe>()->Note("unreachable");
        Note("update");
    }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    FrameOrder Order() const override { return order_; }

    Trace& trace_;
    FrameOrder order_;
};

struct WorldTest : testing::Test {
    // The two traces stand before the world and thus outlive it, so probes and the log can still
    // write to them while the world is torn down.
    Trace trace;
    Trace errors;
    World world;
    World::Scope scope{world};

    WorldTest()
    {
        world.log.write = [this](log::Level, std::string_view line) { errors.emplace_back(line); };
    }

    /// A probe that gets no per-frame callbacks, so the trace holds only what the test causes.
    Probe& AddQuietProbe()
    {
        auto& probe = world.Root().AddChild("a").AddComponent<Probe>(trace);
        // Creating and disabling leave notes of their own, which the next line drops. Such a probe
        // still runs routines and tasks, and still notes its destruction.
        probe.SetEnabled(false);
        trace.clear();
        return probe;
    }

    Trace Step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i)
            world.Step(FrameTime);
        return std::exchange(trace, {});
    }
};

TEST_F(WorldTest, RunsCallbacksInTheirOrderThroughAnObjectsLife)
{
    // Under an inactive parent even the creation callbacks wait, so the first step leaves no
    // trace.
    SceneObject& a = world.Root().AddChild("a", false);
    auto& probe = a.AddComponent<Probe>(trace);
    // The early order puts b before a in the update and late phases. Start, enable and disable
    // still go from parent to child.
    const Handle<Probe> b = a.AddChild("b").AddComponent<Probe>(trace, FrameOrder::Early);
    EXPECT_THAT(Step(), IsEmpty());

    a.SetActive(true);
    EXPECT_THAT(std::exchange(trace, {}), ElementsAre("a create", "b create", "a enable", "b enable"));

    world.networkInput.Subscribe(&probe, [&] { probe.Note("input"); });
    world.solveBodies.Subscribe(&probe, [&] { probe.Note("solve"); });
    world.networkOutput.Subscribe(&probe, [&] { probe.Note("output"); });
    probe.StartRoutine(probe.NoteAfter(NextFrame(), "routine"));
    EXPECT_THAT(Step(),
                ElementsAre("a input", "a start", "b start", "b update", "a update", "a routine", "a solve", "b late",
                            "a late", "a output"));

    a.SetActive(false);
    a.SetActive(true);
    // Hiding and showing act at once, but destruction waits for the end of the frame. The handle
    // therefore still holds here, and the object gets one more full frame before its last
    // callbacks.
    a.Destroy();
    EXPECT_TRUE(b);
    EXPECT_THAT(Step(),
                ElementsAre("a disable", "b disable", "a enable", "b enable", "a input", "b update", "a update",
                            "a solve", "b late", "a late", "a disable", "b disable", "a destroy", "b destroy"));
    EXPECT_FALSE(b);
    EXPECT_THAT(Step(), IsEmpty());
}

TEST_F(WorldTest, HidingEndsRoutinesAndOnlyDestructionEndsTasksAndSubscriptions)
{
    Probe& probe = AddQuietProbe();
    Event<> event;
    event.Subscribe(&probe, [&] { probe.Note("event"); });
    const Callback<const std::string&> callback(&probe, &Probe::Note);
    const RoutineHandle routine = probe.StartRoutine(probe.Nest(probe.NoteAfter(Frames(2), "routine")));
    // At 60 frames a second, 0.1 s is six frames: the task is silent through the five stepped
    // first and speaks in the one after them.
    probe.StartTask(probe.NoteAfter(Seconds(0.1), "task"));
    probe.StartTask(probe.NoteAfter(Seconds(1), "slow task"));

    probe.Object().SetActive(false);
    EXPECT_FALSE(routine.IsRunning());
    // A routine started on a hidden object does not run later either, when the object is shown
    // again.
    probe.StartRoutine(probe.NoteAfter(NextFrame(), "started while hidden"));
    probe.Object().SetActive(true);
    EXPECT_THAT(Step(5), IsEmpty());
    event.Raise();
    callback("callback");
    EXPECT_THAT(Step(), ElementsAre("a event", "a callback", "a task"));

    probe.Object().Destroy();
    EXPECT_THAT(Step(), ElementsAre("a destroy"));
    event.Raise();
    callback("callback");
    // 120 frames are 2 s, well past the 1 s of the slow task, which went with its object.
    EXPECT_THAT(Step(120), IsEmpty());
}

Routine HideSelf(Probe* probe)
{
    // Too long for the small buffer inside common string classes, so the text lives on the heap.
    // Reading it after the hiding shows that the coroutine's frame has not been freed under the
    // running code.
    const std::string local(100, 'x');
    co_await NextFrame();
    probe->Object().SetActive(false);
    probe->Note(local.substr(0, 1));
    co_await NextFrame();
    probe->Note("resumed");
}

TEST_F(WorldTest, ARoutineThatHidesItsOwnerRunsOnToItsNextWait)
{
    Probe& probe = AddQuietProbe();
    probe.StartRoutine(probe.Nest(HideSelf(&probe)));
    // Hiding stops the routine at its next wait, so neither "resumed" nor the "returned" of the
    // outer routine appears.
    EXPECT_THAT(Step(3), ElementsAre("a x"));
}

Routine NoteAnswer(Probe* probe, Pending<std::string> answer)
{
    const std::string text = co_await answer;
    if (text.empty())
        throw std::runtime_error("no text");
    probe->Note(text);
}

TEST_F(WorldTest, ARoutineWaitsForTheFirstAnswer)
{
    Probe& probe = AddQuietProbe();
    const Pending<std::string> answer;
    // The routine gets a copy of `answer`. Copies share one result, so resolving the original
    // wakes it.
    probe.StartRoutine(probe.Nest(NoteAnswer(&probe, answer)));
    EXPECT_THAT(Step(3), IsEmpty());
    answer.Resolve("first");
    // A second answer is ignored; the first one stands.
    answer.Resolve("second");
    EXPECT_THAT(Step(), ElementsAre("a first", "a returned"));
}

TEST_F(WorldTest, AnErrorIsLoggedAndTheFrameGoesOn)
{
    auto& failing = world.Root().AddChild("a").AddComponent<Probe>(trace);
    failing.failsInUpdate = true;
    world.Root().AddChild("b").AddComponent<Probe>(trace);
    // The answer is already there but empty, so the inner routine throws. The error passes through
    // `Nest`, which notes nothing, and is logged ahead of the one from the update.
    failing.StartRoutine(failing.Nest(NoteAnswer(&failing, Pending<std::string>::Resolved(""))));
    trace.clear();
    // Only "a update" is missing. The failed callback costs neither the object its late update nor
    // the other object its turn.
    EXPECT_THAT(Step(), ElementsAre("a start", "b start", "b update", "a late", "b late"));
    EXPECT_THAT(errors, ElementsAre(HasSubstr("Probe: no text"), HasSubstr("missing")));
}

TEST_F(WorldTest, AnErrorInOneHandlerIsLoggedAndTheOthersStillRun)
{
    Probe& first = AddQuietProbe();
    auto& failing = world.Root().AddChild("b").AddComponent<Probe>(trace);
    auto& last = world.Root().AddChild("c").AddComponent<Probe>(trace);
    failing.SetEnabled(false);
    last.SetEnabled(false);
    trace.clear();
    Event<const std::string&> event;
    event.Subscribe(&first, &Probe::Note);
    event.Subscribe(&failing, [](const std::string&) { Handle<Probe>()->Note("unreachable"); });
    event.Subscribe(&last, &Probe::Note);

    // The result tells whether all handlers came through.
    EXPECT_FALSE(event.Raise("line"));
    // A handler that failed stays subscribed, so it fails and is logged a second time.
    EXPECT_FALSE(event.Raise("again"));
    EXPECT_THAT(std::exchange(trace, {}), ElementsAre("a line", "c line", "a again", "c again"));
    EXPECT_THAT(errors,
                ElementsAre(HasSubstr("Probe: an object is missing"), HasSubstr("Probe: an object is missing")));

    // The subscription ends with its owner, after which raising the event succeeds again.
    failing.Object().Destroy();
    EXPECT_THAT(Step(), ElementsAre("b destroy"));
    errors.clear();
    EXPECT_TRUE(event.Raise("after"));
    EXPECT_THAT(trace, ElementsAre("a after", "c after"));
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(WorldTest, TwoWorldsDoNotSeeEachOther)
{
    Probe& mine = AddQuietProbe();
    mine.StartRoutine(mine.NoteAfter(NextFrame(), "routine"));
    Trace otherTrace;
    {
        World other;
        const World::Scope otherScope(other);
        EXPECT_FALSE(Probe::Instance());
        auto& theirs = other.Root().AddChild("b").AddComponent<Probe>(otherTrace);
        // A whole second passes in the other world, yet the clock and the waiting routine of the
        // first one do not move.
        other.Step(1);
        EXPECT_EQ(Probe::Instance().Get(), &theirs);
    }
    EXPECT_EQ(Probe::Instance().Get(), &mine);
    EXPECT_EQ(world.Time(), 0);
    EXPECT_THAT(trace, IsEmpty());
}

TEST_F(WorldTest, QuittingWaitsForAHoldButNotForEver)
{
    auto hold = world.HoldQuit();
    world.RequestQuit();
    // 170 frames are about 2.8 s, during which the hold keeps the world from quitting.
    Step(170);
    EXPECT_FALSE(world.HasQuit());
    hold.reset();
    EXPECT_TRUE(world.HasQuit());
    hold = world.HoldQuit();
    // Now 190 frames, about 3.2 s, have passed since the request, and a hold no longer stands in
    // the way.
    Step(20);
    EXPECT_TRUE(world.HasQuit());
}

/// Notes its end, and whether the first of its kind could still be reached then.
template <int Number>
struct Ending {
    Trace& trace;

    ~Ending() { trace.push_back(Format("{} ends, 1 {}", Number, Reaches<Ending<1>>() ? "reachable" : "gone")); }

    template <class T>
    static bool Reaches()
    {
        // A missing world and a missing service both throw `std::logic_error`, so either counts as
        // out of reach.
        try {
            Services::Current().Get<T>();
            return true;
        } catch (const std::logic_error&) {
            return false;
        }
    }
};

TEST(Services, AreThoseOfTheCurrentWorldAndEndInReverseOrder)
{
    EXPECT_THROW(Services::Current(), std::logic_error);
    Trace trace;
    {
        World first;
        first.Provide(std::make_shared<Ending<1>>(trace));
        first.Provide(std::make_shared<Ending<2>>(trace));
        // This scope ends before `first` does. The services can still look each other up while
        // they end only because the world makes itself current for its own destruction.
        const World::Scope scope(first);
        {
            World second;
            const World::Scope inner(second);
            // The inner world has no such service, and the lookup does not fall back to the outer
            // one.
            EXPECT_FALSE(Ending<1>::Reaches<Ending<2>>());
        }
        EXPECT_EQ(&Services::Current().Get<Ending<2>>(), &first.Service<Ending<2>>());
    }
    // The service provided last ends first and can still use the earlier one. A service that is
    // ending can no longer be looked up itself.
    EXPECT_THAT(trace, ElementsAre("2 ends, 1 reachable", "1 ends, 1 gone"));
    EXPECT_THROW(Services::Current(), std::logic_error);
}

} // namespace
} // namespace velmo
