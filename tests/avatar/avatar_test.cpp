/*
 * Builds the test avatar in a world of its own and checks what moves it: blend shape weights, the
 * relaxed pose, animation clips, the body solver, bone locks and the cameras that capture it. A
 * test calls Build first, adds components or moves the two targets, steps the world where the
 * effect needs a frame, and then reads bones and morph weights. The expected numbers come from the
 * test avatar's proportions, with its head bone at height 1.5.
 */
#include "platform/avatar/blend_shape_proxy.h"
#include "platform/avatar/body_solver.h"
#include "platform/avatar/bone_lock.h"
#include "platform/avatar/build_avatar.h"
#include "platform/render/camera.h"
#include "platform/scene/world.h"
#include "test_avatar/near.h"
#include "test_avatar/test_avatar.h"

namespace velmo {
namespace {

using enum BlendShapePreset;
using enum HumanBone;
using test::IsAt;

// Members are set up in this order: the world, the scope that needs it, then references to objects
// the world holds.
struct AvatarTest : testing::Test {
    World world;
    World::Scope scope{world};
    SceneObject& avatar = world.Root().AddChild("Avatar");
    Transform& headTarget = world.Root().AddChild("Head").transform;
    Transform& pelvisTarget = world.Root().AddChild("Pelvis").transform;

    // Has to run before Bone, Proxy and MorphWeight, which dereference components without a check.
    void Build(AvatarModel model = test::MakeTestAvatar())
    {
        BuildAvatar(avatar, std::make_shared<const AvatarModel>(std::move(model)));
    }

    // In each triple the first number is the weight of the target's position and the second that
    // of its rotation. The head therefore takes only its target's turn, while the pelvis and left
    // leg follow their shared target in both.
    void AddSolver()
    {
        auto& solver = avatar.AddComponent<BodySolver>();
        solver.head = {headTarget, 0, 1};
        solver.pelvis = solver.leftLeg = {pelvisTarget, 1, 1};
        solver.plantFeet = false;
        pelvisTarget.localPosition = {0, -2.5F, 0};
    }

    Transform& Bone(HumanBone bone) { return *avatar.GetComponent<Animator>()->GetBoneTransform(bone); }
    BlendShapeProxy& Proxy() { return *avatar.GetComponent<BlendShapeProxy>(); }
    float MorphWeight(int index)
    {
        return avatar.GetComponentInChildren<SkinnedMeshRenderer>()->BlendShapeWeight(index);
    }
};

TEST_F(AvatarTest, ApplyingShowsTheAccumulatedWeightsOnceAndWithinRange)
{
    Build();
    Proxy().ImmediatelySetValue(Joy, 0.5F);
    Proxy().AccumulateValue(A, 0.25F);
    Proxy().AccumulateValue(A, 0.25F);
    // Three inputs that must not get through as they are: 2 is cut to 1, NaN becomes 0, and a key
    // without a clip is ignored.
    Proxy().AccumulateValue(LookLeft, 2);
    Proxy().AccumulateValue(I, std::nanf(""));
    Proxy().AccumulateValue(BlendShapeKey::Custom("No such clip"), 1);
    EXPECT_EQ(Proxy().GetValue(A), 0);

    Proxy().Apply();
    EXPECT_EQ(Proxy().GetValue(A), 0.5F);
    EXPECT_EQ(Proxy().GetValue(LookLeft), 1);
    EXPECT_EQ(Proxy().GetValue(I), 0);

    // Apply uses up the sum, so A becomes 0.25 and not 0.75. Joy was set directly and not
    // accumulated, so it keeps its 0.5.
    Proxy().AccumulateValue(A, 0.25F);
    Proxy().Apply();
    EXPECT_EQ(Proxy().GetValue(A), 0.25F);
    EXPECT_EQ(Proxy().GetValue(Joy), 0.5F);
}

TEST_F(AvatarTest, ClipsThatShareAMorphTargetAddUp)
{
    AvatarModel model = test::MakeTestAvatar();
    model.clips = {{Blink, {{0, 3, 80}}}, {Joy, {{0, 3, 40}}}, {Fun, {{0, 4, 100}}, true}};
    Build(model);

    // Target 3 gets 0.5 * 80 + 1 * 40 = 80. Fun is binary, so 0.6 counts as 1 and target 4 gets
    // the full 100 instead of 60.
    Proxy().SetValues({{Blink, 0.5F}, {Joy, 1}, {Fun, 0.6F}});
    EXPECT_EQ(MorphWeight(3), 80);
    EXPECT_EQ(MorphWeight(4), 100) << "a binary clip";
    // 80 + 40 = 120 is cut to 100. Taking Blink away again must give 40, so the sum has to be made
    // afresh from the weights: subtracting 80 from the cut value would leave 20.
    Proxy().ImmediatelySetValue(Blink, 1);
    EXPECT_EQ(MorphWeight(3), 100);
    Proxy().ImmediatelySetValue(Blink, 0);
    EXPECT_EQ(MorphWeight(3), 40);
}

TEST_F(AvatarTest, TheRelaxedPoseLowersTheArmsBreathesAndLeavesTheEyesAlone)
{
    // The arm's own axes are turned, as in a file that was not normalised.
    AvatarModel model = test::MakeTestAvatar();
    // A turn of -90 degrees about y takes the local z axis to -x. The hand is moved along z to
    // match, so the arm still points out to the side, and a pose applied in the bone's own axes
    // would swing it the wrong way.
    model.nodes[*model.humanBones[static_cast<int>(LeftUpperArm)]].rotation = Quaternion::FromEuler({0, -90, 0});
    model.nodes[*model.humanBones[static_cast<int>(LeftHand)]].position = {0, 0, 0.5F};
    Build(model);
    avatar.GetComponent<Animator>()->controller = AnimatorController::Relaxed();
    Bone(LeftEye).SetLocalEulerAngles({0, 10, 0});

    world.Step(0.01F);
    const Quaternion chest = Bone(Chest).localRotation;
    EXPECT_LT(Bone(LeftHand).Position().y, Bone(LeftUpperArm).Position().y - 0.45F);
    EXPECT_LT(Bone(LeftHand).Position().x, Bone(LeftUpperArm).Position().x);
    // Two more seconds must change the chest by 0.5 to 1.5 degrees, which is the breathing.
    world.Step(2);
    EXPECT_NEAR(AngleBetween(chest, Bone(Chest).localRotation), 1, 0.5);
    EXPECT_NEAR(Bone(LeftEye).LocalEulerAngles().y, 10, 0.01);
}

TEST_F(AvatarTest, SamplingAClipBlendsItsFramesAndStopsAtTheLast)
{
    Build();
    // Two frames at 30 per second: no turn, then 20 degrees. Half a frame in gives 10 degrees, and
    // 5 s, far past the end, holds 20.
    const AnimationClip clip{30, {{Jaw, {{}, Quaternion::FromEuler({20, 0, 0})}}}};
    clip.Sample(avatar, 0.5F / 30);
    EXPECT_NEAR(Bone(Jaw).LocalEulerAngles().x, 10, 0.01);
    clip.Sample(avatar, 5);
    EXPECT_NEAR(Bone(Jaw).LocalEulerAngles().x, 20, 0.01);
}

TEST_F(AvatarTest, TheHeadStaysPutAndSharesItsTurnWhileTheBodyHangsTowardsThePelvisTarget)
{
    Build();
    AddSolver();
    headTarget.localPosition = {5, 5, 5};
    headTarget.SetLocalEulerAngles({0, 40, 0});
    pelvisTarget.localPosition.x = 0.4F;

    for (int frame = 0; frame < 100; ++frame)
        world.Step(0.01F);
    EXPECT_THAT(Bone(Head).Position(), IsAt(0, 1.5, 0));
    EXPECT_LT(AngleBetween(Bone(Head).Rotation(), headTarget.Rotation()), 0.1F);
    EXPECT_NEAR(Bone(Chest).Rotation().EulerAngles().y, 7, 3);
    EXPECT_NEAR(Bone(Neck).Rotation().EulerAngles().y, 20, 4);
    // The line from the head at (0, 1.5) to the target at (0.4, -2.5) goes 0.1 sideways for each
    // unit down, so half a unit below the head it is at 0.05.
    EXPECT_NEAR(Bone(Hips).Position().x, 0.05, 0.01) << "on the line to the target, less what the neck straightens";

    // A NaN that reached the pose would make the comparison below fail, so the solver has to keep
    // it out.
    headTarget.localRotation.x = std::nanf("");
    world.Step(0.01F);
    EXPECT_THAT(Bone(Head).Position(), IsAt(0, 1.5, 0));
}

TEST_F(AvatarTest, TheSolverLeavesALockedBoneAsItWasWhenLocked)
{
    Build();
    AddSolver();
    const Quaternion rest = Bone(LeftFoot).localRotation;
    // The left leg's target is turned next, and at full weight the foot would turn with it but for
    // the lock.
    Bone(LeftFoot).Object().AddComponent<BoneLock>();
    pelvisTarget.SetLocalEulerAngles({40, 30, 0});
    world.Step(0.01F);
    EXPECT_LT(AngleBetween(Bone(LeftFoot).localRotation, rest), 0.1F);
}

TEST_F(AvatarTest, ACameraCapturesTheSkinnedAndMorphedMeshesOfItsLayers)
{
    Build();
    auto& camera = world.Root().AddChild("Camera").AddComponent<Camera>();
    camera.GetTransform().localPosition = {0, 1, -2};
    Bone(Head).SetLocalEulerAngles({0, 0, -90});
    Proxy().ImmediatelySetValue(A, 1);

    std::vector<Vertex> vertices;
    // Captured positions are relative to the camera: the head at height 1.5 is 0.5 above it and 2
    // in front. The roll of -90 degrees takes the head's up axis to x, so 0.21 is the vertex's
    // height above the head bone.
    camera.Capture().meshes.at(0).Deform(vertices);
    EXPECT_THAT(vertices[2].position, IsAt(0.21, 0.5, 2));

    camera.cullingMask = LayerBit(7);
    EXPECT_TRUE(camera.Capture().meshes.empty());
    avatar.Find("Face")->layer = 7;
    EXPECT_EQ(camera.Capture().meshes.size(), 1U);
    avatar.SetActive(false);
    EXPECT_TRUE(camera.Capture().meshes.empty());
}

TEST_F(AvatarTest, TheMainCameraPlacesPointsWithinItsViewport)
{
    SceneObject& object = world.Root().AddChild("Camera");
    object.tag = Camera::MainTag;
    object.transform.SetLocalEulerAngles({0, 180, 0});
    object.AddComponent<Camera>().lens.fieldOfView = 90;
    // Turned by 180 degrees, the camera sees the point at (1, 1) and depth 2, where 90 degrees
    // span 2 units each way. The result fits a 1280 by 720 view with y downwards: 360 / 2 = 180
    // pixels a unit, so x = 640 + 180 and y = 360 - 180.
    EXPECT_THAT(Camera::Main()->WorldToScreenPoint({-1, 1, -2}), IsAt(820, 180, 2));

    Camera::Main()->viewport = {{10, 20}, {100, 200}};
    // The viewport's aspect is 100 / 200 = 0.5, narrower than 1, so the width now sets the scale:
    // 50 / 2 = 25 pixels a unit at depth 2. The point at (2, 1) lands at x = 10 + 50 + 50 and y =
    // 20 + 100 - 25. Scaled by height, it would fall outside.
    Camera::Main()->lens.narrowestAspect = 1;
    EXPECT_THAT(Camera::Main()->WorldToScreenPoint({-2, 1, -2}), IsAt(110, 95, 2));

    object.SetActive(false);
    EXPECT_FALSE(Camera::Main());
}

} // namespace
} // namespace velmo
