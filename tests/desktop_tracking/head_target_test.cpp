#include "desktop_tracking/world_fixture.h"
#include "tracking/desktop/mienso_ik_target.h"

namespace velmo::test {
namespace {

class HeadTarget : public ReceiverWorld {
protected:
    HeadTarget()
    {
        head.mienso = mienso;
        Begin();
    }

    static MiensoData MovedFace(Vector3 decimetres, Vector3 degrees = {})
    {
        MiensoData face = TurnedFace(degrees);
        face.translation += Scale(decimetres, {-1, 1, -1});
        return face;
    }

    /// Makes every accepted frame show at once, and calibrates on a face at rest.
    void FollowDirectly()
    {
        head.interpolate = false;
        head.smooth = 0;
        Hold(RestingFace());
    }

    float DegreesFrom(Vector3 euler) const { return AngleBetween(pose.localRotation, Quaternion::FromEuler(euler)); }

    MiensoIKTarget& head = object.AddComponent<MiensoIKTarget>();
    Transform& pose = object.transform;
};

TEST_F(HeadTarget, TakesTheFifthFrameAndEachCalibrationAsItsRestPose)
{
    for (int frame = 0; frame < 4; ++frame)
        Show(MovedFace({1, 0, 0}, {0, -20, 0}));
    Hold(MovedFace({0, 1, 0}, {10, 0, 0}));
    EXPECT_LT(DegreesFrom({}), 0.1);
    EXPECT_THAT(pose.localPosition, IsNear(Vector3{}, 1e-4));

    Hold(RestingFace());
    EXPECT_LT(DegreesFrom({-10, 0, 0}), 0.1);
    EXPECT_THAT(pose.localPosition, IsNear(Vector3{0, -0.3F, 0}, 1e-3));

    head.Calibrate();
    Hold(RestingFace());
    EXPECT_LT(DegreesFrom({}), 0.1);
    EXPECT_THAT(pose.localPosition, IsNear(Vector3{}, 1e-3));
}

TEST_F(HeadTarget, FollowsTheHeadOrItsMirrorImageWithoutANewCalibration)
{
    Hold(MovedFace({0.5F, 0, 0}));
    const MiensoData moved = MovedFace({1.5F, 1, 1}, {10, 20, 5});
    Hold(moved);
    EXPECT_LT(DegreesFrom({10, 20, 5}), 0.1);
    EXPECT_THAT(pose.localPosition, IsNear(Vector3{0.3F, 0.3F, 0.3F}, 1e-3));

    head.mirrorMotion = true;
    Hold(moved);
    EXPECT_LT(DegreesFrom({10, -20, -5}), 0.1);
    EXPECT_THAT(pose.localPosition, IsNear(Vector3{-0.3F, 0.3F, 0.3F}, 1e-3));

    for (const bool mirror : {true, false}) {
        head.mirrorMotion = mirror;
        head.Calibrate();
        Hold(moved);
        EXPECT_LT(DegreesFrom({}), 0.1) << mirror;
        EXPECT_THAT(pose.localPosition, IsNear(Vector3{}, 1e-3)) << mirror;
    }
}

TEST_F(HeadTarget, MovesInEveryDisplayFrameBetweenTheTrackersFrames)
{
    Hold(RestingFace());
    float last = 0;
    for (int frame = 1; frame <= 10; ++frame) {
        Show(TurnedFace({0, 3.0F * frame, 0}), 0);
        for (int step = 0; step < 3; ++step) {
            Run(FrameTime);
            EXPECT_TRUE(DegreesFrom({}) > last || (frame == 1 && step == 0)) << frame << ", " << step;
            last = DegreesFrom({});
        }
    }
    Run(5);
    EXPECT_LT(DegreesFrom({0, 30, 0}), 2) << "without frames the motion must end";
}

TEST_F(HeadTarget, FollowsOnADisplayThatIsNoFasterThanTheTracker)
{
    for (int frame = 0; frame < 30; ++frame)
        Show(TurnedFace({0, frame < 20 ? 0 : 20.0F, 0}), FrameTime);
    EXPECT_LT(DegreesFrom({0, 20, 0}), 0.1);
}

TEST_F(HeadTarget, IgnoresJumpsThatDoNotLastAndFramesThatFitBadly)
{
    FollowDirectly();
    MiensoData badFit = TurnedFace({0, 20, 0});
    badFit.fit3DError = 100.1F;
    for (const MiensoData& face : {TurnedFace({0, 36, 0}), MovedFace({2.01F, 0, 0}), badFit}) {
        Show(face, 0.3F);
        Show(face, 0.3F);
        EXPECT_LT(DegreesFrom({}) + Length(pose.localPosition), 0.1);
        Show(RestingFace());
    }
    EXPECT_EQ(std::pair(head.outlierSkips, head.outlierSkipsDistance), std::pair(2, 2));

    Show(MovedFace({2, 0, 0}));
    EXPECT_NEAR(pose.localPosition.x, 0.6, 1e-4);
    Show(MovedFace({2, 0, 0}, {0, 50, 0}), 0.41F);
    Show(MovedFace({2, 0, 0}, {0, 50, 0}));
    EXPECT_LT(DegreesFrom({0, 50, 0}), 0.1);

    head.outlierRecalibrate = true;
    Hold(MovedFace({5, 0, 0}, {0, 50, 0}));
    EXPECT_EQ(head.outlierCalibrations, 1);
    EXPECT_LT(DegreesFrom({}) + Length(pose.localPosition), 0.1);
}

TEST_F(HeadTarget, LocksAxesAndDriftsBackToRest)
{
    Hold(RestingFace());
    head.SetPreventVerticalMotion(true);
    head.preventDepthMotion = head.preventRotation = true;
    const MiensoData moved = MovedFace({1, 1, 1}, {0, 20, 0});
    Hold(moved);
    EXPECT_THAT(pose.localPosition, IsNear(Vector3{0.3F, 0, 0}, 1e-3));
    EXPECT_LT(DegreesFrom({}), 0.1);

    head.preventRotation = false;
    head.driftBack = true;
    head.driftFactor = 0.3F;
    Hold(moved);
    EXPECT_LT(DegreesFrom({}) + Length(pose.localPosition), 0.1);
}

TEST_F(HeadTarget, HandsAnExternalTargetsMotionToItsFollowerThoughItHasNoTimes)
{
    SceneObject& source = world.Root().AddChild("Source");
    SceneObject& follower = world.Root().AddChild("Follower");
    head.externalTarget = source.transform;
    head.kinematicInterpolation = follower.AddComponent<MiensoKinematicInterpolation>();
    Run(0.1F);
    source.transform.localPosition = {1, 0, 0};
    source.transform.SetLocalEulerAngles({0, 30, 0});
    Run(1);
    EXPECT_THAT(follower.transform.localPosition, IsNear(Vector3{0.3F, 0, 0}, 1e-3));
    EXPECT_LT(AngleBetween(follower.transform.localRotation, source.transform.localRotation), 0.1);
}

using KinematicInterpolation = ReceiverWorld;

TEST_F(KinematicInterpolation, RunsOneIntervalBehindTheShortWayRoundAndRestartsAfterAGap)
{
    auto& curve = object.AddComponent<MiensoKinematicInterpolation>();
    Transform& pose = object.transform;
    pose.SetLocalEulerAngles({0, 350, 0});
    Begin();
    const auto sample = [&](double time, float x, float seconds) {
        curve.UpdateKI(time, {x, 0, 0}, Quaternion::FromEuler({0, 10, 0}));
        Run(seconds);
        return pose.localPosition.x;
    };

    EXPECT_EQ(sample(0, 0, 0.1F), 0);
    EXPECT_EQ(sample(0.1, 1, 0.1F), 0);
    EXPECT_NEAR(sample(0.2, 2, 0.05F), 0.75, 1e-3);
    EXPECT_NEAR(pose.LocalEulerAngles().y, 357.5, 0.05);
    Run(0.5F);
    EXPECT_FLOAT_EQ(pose.localPosition.x, 2);

    EXPECT_FLOAT_EQ(sample(3.7, 5, 0.2F), 2);
    EXPECT_FLOAT_EQ(sample(3.8, 5, 0.2F), 2);
    EXPECT_FLOAT_EQ(sample(3.9, 5, 0.2F), 5);
}

} // namespace
} // namespace velmo::test
