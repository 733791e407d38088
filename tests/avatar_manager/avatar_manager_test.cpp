/*
 * Runs the avatar manager in a small scene with fakes for the face tracker, the room and the
 * online players. The fixture builds the rig, wires in the tracker and steps one frame, after
 * which a first avatar is there. Tests then change avatars, move the tracked head or start
 * expressions, and step frame by frame, since the manager spreads its work over frames. Logged
 * lines are gathered as problems, and one that a test has not taken out fails it at the end.
 */
#include "platform/avatar/body_solver.h"
#include "platform/avatar/bone_lock.h"
#include "platform/avatar/build_avatar.h"
#include "test_avatar/near.h"
#include "test_avatar/test_avatar.h"
#include "tracking/avatar/avatar_rig.h"
#include "tracking/avatar/avatar_setup.h"

namespace velmo {
namespace {

using enum BlendShapePreset;
using test::IsAt;
using testing::ElementsAre;

// A power of two, so that frame times add up without rounding and weights such as 0.25 can be
// compared exactly. A fade of 16 frames lasts a quarter of a second.
constexpr float FrameTime = 1.0F / 64;
constexpr int FadeFrames = 16;

// Keeps the last proxy, left eye and pause state the manager passed on, so tests can see which
// avatar the face drives and whether it is held.
struct FakeTracker : AvatarFaceTracker {
    Handle<BlendShapeProxy> proxy;
    Handle<Transform> leftEye;
    bool paused = false;

    void OnChangeAvatar(Handle<BlendShapeProxy> newProxy, Handle<Transform> left, Handle<Transform>) override
    {
        proxy = newProxy;
        leftEye = left;
    }
    void SetFacePaused(bool value) override { paused = value; }
};

struct HostedRoom : Component, AvatarRoom {
    bool IsHosting() const override { return true; }
    float SpawnRadius() const override { return 1; }
};

// Notes its calls in order. It counts as another user's player until a test sets local.
struct FakePlayer : Component, OnlineAvatar {
    bool local = false;
    std::vector<std::string> calls;

    bool BelongsToLocalPlayer() const override { return local; }
    void ChangeOnlineAvatar(int index) override { calls.push_back(Format("change {}", index)); }
    void SendNewAvatarIndex(int index) override { calls.push_back(Format("send {}", index)); }
    void JoinPlayer() override { }
    void LeftPlayer() override { }
};

// The arguments are the heights of the head bone, so index 0 is the taller avatar.
AvatarConfig TallAndShort()
{
    return {{std::make_shared<const AvatarModel>(test::MakeTestAvatar(1.5F)),
             std::make_shared<const AvatarModel>(test::MakeTestAvatar(1.2F))}};
}

/// The rig of one kind of scene: the phone's keeps the head near its seat.
template <HeadReach Reach>
struct RigTest : testing::Test {
    // Declared before the world because the world's log writes into it: members go in reverse
    // order, so lines logged while the world is torn down still have a place to go.
    std::vector<std::string> problems;
    World world;
    World::Scope scope{world};
    // Added inactive, so the manager does not start before the constructor has set its tracker.
    // Activating the scene and stepping once then starts it.
    SceneObject& scene = world.Root().AddChild("Scene", false);
    AvatarRig rig = AddAvatarRig(scene, TallAndShort(), 0.4F, Reach);
    AvatarManager& manager = rig.manager;
    FakeTracker& tracker = scene.AddComponent<FakeTracker>();

    RigTest()
    {
        world.log.write = [this](log::Level, std::string_view line) { problems.emplace_back(line); };
        manager.miensoFaceManager = tracker;
        scene.SetActive(true);
        Step(1);
    }

    // A test that expects a logged line takes it out with std::exchange, which leaves the list
    // empty for this check.
    void TearDown() override { EXPECT_THAT(problems, testing::IsEmpty()); }

    void Step(int frames)
    {
        while (frames-- > 0)
            world.Step(FrameTime);
    }

    // Looks up the current avatar on each call. The reference belongs to that avatar, so it should
    // not be kept across a change.
    Transform& OwnBone(HumanBone bone) const
    {
        return *manager.currentAvatarData.obj->GetComponent<Animator>()->GetBoneTransform(bone);
    }
};

using AvatarManagerTest = RigTest<HeadReach::Boxed>;
using DesktopRigTest = RigTest<HeadReach::Free>;

TEST_F(AvatarManagerTest, ANewAvatarReplacesTheRandomFirstOneAndAppearsAfterSixtyFrames)
{
    const Handle<SceneObject> first = manager.currentAvatarData.obj;
    ASSERT_TRUE(first);
    manager.ChangeAvatar(1);
    EXPECT_EQ(manager.currentAvatarIndex, 1);
    EXPECT_EQ(tracker.proxy, manager.currentAvatarData.obj->GetComponent<BlendShapeProxy>());
    EXPECT_EQ(tracker.leftEye.Get(), &OwnBone(HumanBone::LeftEye));

    // After 59 frames the old avatar is gone and the new one is still hidden from the camera; the
    // 60th frame shows it.
    Step(59);
    EXPECT_FALSE(first);
    EXPECT_TRUE(manager.HeadPosObject);
    EXPECT_TRUE(rig.ownCamera.Capture().meshes.empty());
    Step(1);
    EXPECT_EQ(rig.ownCamera.Capture().meshes.size(), 1U);
}

TEST_F(AvatarManagerTest, EveryOwnAvatarsHeadComesToTheSameHeightAndFacesTheCamera)
{
    // The offset is the common height less the avatar's own: 1.3 - 1.5 = -0.2 and 1.3 - 1.2 = 0.1.
    // Going back to index 0 shows that it is worked out afresh and not added to the last one.
    for (const auto& [index, offset] : {std::pair{0, -0.2F}, {1, 0.1F}, {0, -0.2F}}) {
        manager.ChangeAvatar(index);
        Step(12);
        EXPECT_NEAR(manager.diffPos, offset, 0.001);
        EXPECT_NEAR(OwnBone(HumanBone::Head).Position().y, 1.3, 0.001);
        EXPECT_THAT(OwnBone(HumanBone::Head).Rotation() * ForwardAxis, IsAt(0, 0, -1));
    }
}

TEST_F(AvatarManagerTest, TheTrackedPoseIsClampedLiftedAndPassedOn)
{
    manager.ChangeAvatar(0);
    Step(12);
    rig.tracked.transform.localPosition = {0.2F, -0.3F, 0.5F};
    rig.tracked.transform.SetLocalEulerAngles({0, 30, 0});
    Step(1);
    // The box cuts x from 0.2 to 0.08, y from -0.3 to -0.1 and z from 0.5 to 0. The offset of -0.2
    // is added after the cut, which gives y = -0.3 and a head at 1.5 - 0.3 = 1.2. The pelvis
    // target hangs 2.5 below the head's.
    EXPECT_THAT(manager.headIKTargetWithOffset->localPosition, IsAt(0.08, -0.3, 0));
    EXPECT_THAT(manager.pelvisIKTarget->localPosition, IsAt(0.08, -2.8, 0));
    EXPECT_NEAR(OwnBone(HumanBone::Head).Position().y, 1.2, 0.001);
    // The avatar faces the camera, so the tracked 30 degrees come on top of 180.
    EXPECT_NEAR(OwnBone(HumanBone::Head).Rotation().EulerAngles().y, 210, 0.1);
}

TEST_F(DesktopRigTest, TheTrackedPoseIsLiftedAndPassedOnAsItIs)
{
    manager.ChangeAvatar(0);
    Step(12);
    rig.tracked.transform.localPosition = {0.2F, -0.3F, 0.5F};
    rig.tracked.transform.SetLocalEulerAngles({0, 30, 0});
    Step(1);
    // Nothing is cut here, so only the offset counts: y = -0.3 - 0.2 = -0.5, and the head is at
    // 1.5 - 0.5 = 1.
    EXPECT_THAT(manager.headIKTargetWithOffset->localPosition, IsAt(0.2, -0.5, 0.5));
    EXPECT_THAT(manager.pelvisIKTarget->localPosition, IsAt(0.2, -3, 0.5));
    EXPECT_NEAR(OwnBone(HumanBone::Head).Position().y, 1, 0.001);
    EXPECT_NEAR(OwnBone(HumanBone::Head).Rotation().EulerAngles().y, 210, 0.1);
}

TEST_F(AvatarManagerTest, AnotherUsersAvatarGoesOnItsOwnLayerAndMayBePreparedTwice)
{
    const auto own = tracker.proxy;
    SceneObject& other = scene.Instantiate(AvatarTemplate(manager.OfflineAvatars()[0]));
    // The second round must find the locks of the first: there are four afterwards, not eight. The
    // last argument says that this is not the user's own avatar, so the tracker keeps its proxy.
    for (int i = 0; i < 2; ++i)
        manager.InitAvatar(other, manager.headIKTarget, manager.pelvisIKTarget, false);
    Step(61);
    EXPECT_EQ(other.Find("Face")->layer, OtherAvatarsLayer);
    EXPECT_TRUE(other.Find("Face")->IsShown());
    EXPECT_EQ(other.GetComponentsInChildren<BoneLock>().size(), 4U);
    EXPECT_EQ(tracker.proxy, own);
}

TEST_F(AvatarManagerTest, ATemplateWithoutASolverIsRefused)
{
    SceneObject& bare = scene.AddChild("Bare");
    BuildAvatar(bare, manager.OfflineAvatars()[0]);
    // Offered as an own avatar, but without a solver it is turned down: the current one stays, and
    // one logged line names what is lacking.
    manager.InitAvatar(bare, manager.headIKTarget, manager.pelvisIKTarget, true);
    EXPECT_NE(manager.currentAvatarData.obj.Get(), &bare);
    EXPECT_THAT(std::exchange(problems, {}), ElementsAre(testing::HasSubstr("BodySolver")));
}

TEST_F(AvatarManagerTest, AHostChangesTheLocalPlayersAvatarAndNotThePreview)
{
    manager.room = scene.AddComponent<HostedRoom>();
    const auto preview = manager.currentAvatarData.obj;
    auto& other = manager.onlineAvatarBase->Object().AddChild("Other").AddComponent<FakePlayer>();
    // There is no local player yet, so this logs one problem and must not fall back on the other
    // user's player.
    manager.ChangeAvatar(1);
    EXPECT_EQ(std::exchange(problems, {}).size(), 1U);

    auto& mine = manager.onlineAvatarBase->Object().AddChild("Mine").AddComponent<FakePlayer>();
    mine.local = true;
    manager.ChangeAvatar(1);
    Step(1);
    // The player changes first and then sends the index, once each. The call made before it joined
    // is not repeated.
    EXPECT_THAT(mine.calls, ElementsAre("change 1", "send 1"));
    EXPECT_TRUE(other.calls.empty());
    EXPECT_TRUE(preview);
}

TEST_F(AvatarManagerTest, AnExpressionFadesInAndPausesTheFaceUntilNeutralIsBack)
{
    const BlendShapeProxy::Values tracked{{Blink, 1}, {LookLeft, 1}, {BlendShapeKey::Custom("Surprised"), 1}};
    tracker.proxy->SetValues(tracked);
    manager.UpdateFacial(Joy);
    EXPECT_TRUE(tracker.paused);
    Step(FadeFrames / 4);
    // Four of 16 frames give Joy a quarter, and Neutral has the rest. The tracked shapes drop to 0
    // at once instead of fading, so that they don't mix with the expression.
    EXPECT_EQ(tracker.proxy->GetValue(Joy), 0.25F);
    EXPECT_EQ(tracker.proxy->GetValue(Neutral), 0.75F);
    for (const auto& [key, weight] : tracked)
        EXPECT_EQ(tracker.proxy->GetValue(key), 0) << key.Name();
    Step(FadeFrames);
    // Asking again for the expression that is already shown must not start its fade over, which
    // would pull the weight below 1.
    manager.UpdateFacial(Joy);
    EXPECT_EQ(tracker.proxy->GetValue(Joy), 1);

    manager.UpdateFacial(Neutral);
    // The face is still held on frame 15 of the way back and resumes on frame 16, when Joy has
    // reached 0.
    Step(FadeFrames - 1);
    EXPECT_TRUE(tracker.paused);
    Step(1);
    EXPECT_FALSE(tracker.paused);
    EXPECT_EQ(tracker.proxy->GetValue(Joy), 0);
}

TEST_F(AvatarManagerTest, AFadeToNeutralThatIsOvertakenDoesNotResumeTheFace)
{
    for (const auto preset : {Joy, Neutral, Angry}) {
        manager.UpdateFacial(preset);
        Step(2);
    }
    // Neutral began at frame 2 and would have ended at frame 18, while this runs to frame 22. An
    // ending that outlived its fade would have resumed the face by now, under Angry.
    Step(FadeFrames);
    EXPECT_TRUE(tracker.paused);
    EXPECT_EQ(tracker.proxy->GetValue(Angry), 1);
    EXPECT_EQ(tracker.proxy->GetValue(Joy), 0);
}

TEST_F(AvatarManagerTest, PreparingAnOwnAvatarDuringAnExpressionEndsItAndResumesTheFace)
{
    manager.UpdateFacial(Joy);
    Step(4);
    // Joy is a quarter in at this point. Its fade has to be dropped, or it would go on raising the
    // weight on the prepared avatar while the tracker is running again.
    manager.InitAvatar(*manager.currentAvatarData.obj, manager.headIKTarget, manager.pelvisIKTarget, true);
    Step(FadeFrames);
    EXPECT_FALSE(tracker.paused);
    EXPECT_EQ(tracker.proxy->GetValue(Joy), 0);
    EXPECT_EQ(manager.currentAvatarData.currentBlendShape, Neutral);
}

TEST_F(AvatarManagerTest, ThumbnailsComeAllOrNotAtAllAndTheDefaultStaysInRange)
{
    AvatarModel pictured = test::MakeTestAvatar();
    // Two pixels of four channels make the 8 bytes. The 1 in the next statement is the default
    // index, which is past the end of a list of one, so the first avatar is used until a second is
    // added.
    pictured.thumbnail = std::make_shared<const Bytes>(EncodePng({2, 1, Bytes(8, 255)}));
    AvatarConfig config{{std::make_shared<const AvatarModel>(pictured)}, 1};
    EXPECT_EQ(config.PresetAvatarThumbnails()->at(0).Width(), 2);
    EXPECT_EQ(config.defaultAvatar(), config.presetAvatarList[0]);

    config.presetAvatarList.push_back(manager.OfflineAvatars()[0]);
    EXPECT_EQ(config.defaultAvatar(), config.presetAvatarList[1]);
    // The added avatar has no thumbnail. One gap withdraws the whole list, so a caller can't pair
    // pictures with the wrong avatars.
    EXPECT_FALSE(config.PresetAvatarThumbnails());
    EXPECT_THAT(std::exchange(problems, {}),
                ElementsAre(testing::StartsWith("プリセットアバターのサムネイル取得処理でエラー")));
    // An empty list has nothing to fall back on and gives null.
    EXPECT_FALSE(AvatarConfig().defaultAvatar());
}

} // namespace
} // namespace velmo
