/*
 * Checks the rotation and transform maths against poses worked out by hand, and by turning
 * rotations into other forms and back. Angles are in degrees. Vectors are compared by their
 * distance through `Near`, and rotations by the angle between them, since different Euler angles
 * can describe one rotation.
 */
#include "platform/scene/world.h"

#include <gtest/gtest.h>

namespace velmo {
namespace {

testing::AssertionResult Near(Vector3 a, Vector3 b, float tolerance = 1e-4F)
{
    if (Length(a - b) <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << Format("({}, {}, {}) is not ({}, {}, {})", a.x, a.y, a.z, b.x, b.y, b.z);
}

TEST(Geometry, FrameIsLeftHandedAndEulerAnglesTurnAboutZThenXThenY)
{
    EXPECT_TRUE(Near(Quaternion::FromEuler({0, 90, 0}) * ForwardAxis, RightAxis));
    EXPECT_TRUE(Near(Quaternion::FromEuler({90, 0, 0}) * ForwardAxis, -UpAxis));
    // About Z, right turns to up; about X, up turns to forward; about Y, forward turns back to
    // right. Another order of the three would end on another axis.
    EXPECT_TRUE(Near(Quaternion::FromEuler({90, 90, 90}) * RightAxis, RightAxis));
    // Negative angles come back within a full turn: -20 as 340 and -30 as 330.
    EXPECT_TRUE(Near(Quaternion::FromEuler({-20, -30, 40}).EulerAngles(), {340, 330, 40}, 1e-2F));
}

TEST(Geometry, EulerAnglesAndLookRotationGiveTheRotationBack)
{
    Random random(1);
    for (int i = 0; i < 200; ++i) {
        // The first four pitches are 90, 270, 450 and 630, which point straight down or up. There,
        // turns about Y and Z fall together and the Euler angles are no longer unique.
        const float pitch = i < 4 ? 90.0F + 180.0F * static_cast<float>(i) : random.Between(0, 360);
        const Quaternion q = Quaternion::FromEuler({pitch, random.Between(0, 360), random.Between(0, 360)});
        EXPECT_LT(AngleBetween(q, Quaternion::FromEuler(q.EulerAngles())), 0.1F);
        EXPECT_LT(AngleBetween(q, Quaternion::LookRotation(q * ForwardAxis, q * UpAxis)), 0.1F);
    }
    // A zero vector has no direction, so the result is no rotation at all.
    EXPECT_EQ(Quaternion::LookRotation({}), Quaternion{});
    // Opposite vectors fix no axis, so just the end point of the half turn is checked.
    EXPECT_TRUE(Near(Quaternion::FromTo(UpAxis, -UpAxis) * UpAxis, -UpAxis));
}

TEST(Geometry, InterpolationTakesTheShorterWay)
{
    const Quaternion from = Quaternion::FromEuler({0, 350, 0});
    const Quaternion to = Quaternion::FromEuler({0, 70, 0});
    // From 350 to 70 the short way is 80 degrees through zero. A quarter of it is 20, which gives
    // 370, or 10.
    EXPECT_NEAR(Slerp(from, to, 0.25F).EulerAngles().y, 10, 1e-2);
    EXPECT_NEAR(Lerp(from, to, 0.5F).EulerAngles().y, 30, 1e-2);
    // A factor above 1 stops at the target.
    EXPECT_NEAR(Lerp(from, to, 7).EulerAngles().y, 70, 1e-2);
}

TEST(Geometry, ReparentingKeepsTheWorldPose)
{
    World world;
    SceneObject& parent = world.Root().AddChild("parent");
    parent.transform.localPosition = {0, 0, 1};
    parent.transform.localScale = {2, 2, 2};
    parent.transform.SetLocalEulerAngles({0, 90, 0});
    SceneObject& child = world.Root().AddChild("child");
    child.transform.localPosition = {4, 0, 1};

    child.SetParent(parent);
    // The world offset from the parent is (4, 0, 0). Undoing the quarter turn makes it (0, 0, 4),
    // and undoing the scale of 2 makes it (0, 0, 2).
    EXPECT_TRUE(Near(child.transform.localPosition, {0, 0, 2}));
    EXPECT_TRUE(Near(child.transform.Position(), {4, 0, 1}));
    EXPECT_LT(AngleBetween(child.transform.Rotation(), {}), 0.1F);
}

} // namespace
} // namespace velmo
