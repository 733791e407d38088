#include "faces/clips.h"
#include "simulation/room_visit.h"
#include "tracking/avatar/avatar_manager.h"
#include "tracking/desktop/mienso_face_manager.h"

#include <thread>

#include <gmock/gmock.h>

// Whole applications with the real tracker process and real UDP.

namespace velmo::test {
namespace {

using testing::HasSubstr;

/// The furthest that an avatar's head has turned, in degrees.
struct HeadTurns {
    float down = 0;
    float toItsLeft = 0;

    void Note(const SceneObject& avatar)
    {
        const Quaternion head = avatar.GetComponent<Animator>()->GetBoneTransform(HumanBone::Head)->Rotation();
        const Vector3 looks = Inverse(avatar.transform.Rotation()) * head * ForwardAxis;
        down = std::max(down, -std::asin(looks.y) * RadiansToDegrees);
        toItsLeft = std::max(toItsLeft, -std::asin(looks.x) * RadiansToDegrees);
    }
};

class TrackedVideo : public testing::Test {
protected:
    static AppSetup Tracking(const Path& video, const std::string& more = {})
    {
        return {.toml = Format("[tracker]\nvideoPath = '{}'\n{}", video.string(), more), .realTracker = true};
    }

    /// Steps the simulation at the wall clock's pace until the application's tracker has ended.
    void Play(
        SimulatedApp& app, const std::function<void()>& afterEachFrame = [] {})
    {
        using namespace std::chrono;
        const auto deadline = steady_clock::now() + 120s;
        while (app.Get<MiensoFaceManager>().IsTrackerRunning()) {
            const auto next = steady_clock::now() + duration<float>(Simulation::FrameTime);
            ASSERT_LT(next, deadline);
            simulation.Step();
            afterEachFrame();
            std::this_thread::sleep_until(next);
        }
    }

    static const SceneObject& OwnAvatar(SimulatedApp& app) { return *app.Get<AvatarManager>().currentAvatarData.obj; }

    static Handle<SceneObject> OthersAvatar(SimulatedApp& app)
    {
        for (const auto& avatar : app.world.Root().GetComponentsInChildren<Animator>()) {
            if (avatar->IsRunning() && &avatar->Object() != &OwnAvatar(app))
                return avatar->Object();
        }
        return {};
    }

    Simulation simulation;
};

TEST_F(TrackedVideo, MovesTheAvatarAsAMirrorForItsUserAndForAnotherOnTheSameMachine)
{
    SimulatedApp& other = EnterRoom(simulation, "counselor", {.setup = {.cameras = {}, .realTracker = true}});
    SimulatedApp& user = EnterRoom(simulation, "client1", {.setup = Tracking(WebcamClip)});
    ASSERT_TRUE(simulation.RunUntil([&] { return static_cast<bool>(OthersAvatar(other)); }));
    user.Get<MiensoFaceManager>().StartMiensoFaceCamera();

    HeadTurns own;
    HeadTurns seen;
    bool blinksWereTracked = false;
    Play(user, [&] {
        own.Note(OwnAvatar(user));
        seen.Note(*OthersAvatar(other));
        blinksWereTracked |= !user.Get<MiensoVRMDriver>().autoBlink;
    });

    for (const HeadTurns& turns : {own, seen}) {
        EXPECT_GT(turns.down, 8);
        EXPECT_GT(turns.toItsLeft, 8);
    }
    EXPECT_TRUE(blinksWereTracked);
    EXPECT_THAT(user.errors, testing::IsEmpty());
    EXPECT_NE(other.Get<Mienso>().listenPort, user.Get<Mienso>().listenPort);
}

TEST_F(TrackedVideo, SaysWhyItCannotBeTrackedAndGoesOnBlinking)
{
    const TemporaryFolder folder;
    WriteFileAtomically(folder / "broken.mp4", AsBytes("this is no video"));
    for (const auto& [setup, reason] : std::vector<std::pair<AppSetup, std::string>>{
             {Tracking(folder / "missing.mp4"), "指定されたビデオファイルは存在しません。"},
             {Tracking(folder / "broken.mp4"), "broken.mp4"},
             {Tracking(WebcamClip, Format("modelPath = '{}'", folder.GetPath().string())), "face_landmarks.dat"},
         }) {
        SimulatedApp& app = simulation.Launch(setup);
        Play(app);
        EXPECT_THAT(app.log, testing::Contains(HasSubstr(reason)));
        const auto face = OwnAvatar(app).GetComponent<BlendShapeProxy>();
        EXPECT_TRUE(simulation.RunUntil([&] { return face->GetValue(BlendShapePreset::Blink) == 1; }, 6));
        simulation.Remove(app);
    }
}

} // namespace
} // namespace velmo::test
