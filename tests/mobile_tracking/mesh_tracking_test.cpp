/*
 * Feeds the mesh tracking with the plug-in's text messages and checks the blend shape weights, the
 * head and the log. `LevelHead` writes the vertices by hand, for exact gaps; `Show` has
 * `DescribeAsMesh` write both the rectangle and the vertices of a given face. The tracking eases
 * towards its target from message to message, so most checks repeat a message until the values
 * have settled.
 */
#include "mobile_tracking/mesh_world.h"

#include "platform/vision/mesh/mesh_texts.h"

namespace velmo::test {
namespace {

using enum BlendShapePreset;

/// A level head at (150, 350, 50), written out by hand.
std::string LevelHead(float rightLids, float leftLids, float lips)
{
    // Coordinates that are not set below stay 0. The two groups of side points average the head's
    // position.
    MeshLandmarks points{};
    for (const int right : {234, 93, 132, 127})
        points[right] = {50, 350, 50};
    for (const int left : {356, 454, 323, 361})
        points[left] = {250, 350, 50};
    points[145] = {110, 300, 0};
    points[374] = {190, 300, 0};
    points[4] = {150, 370.02F, -100};
    // 145 and 374 lie at y 300, so each gap equals its argument: 17.5 puts 159 at 282.5.
    points[159].y = 300 - rightLids;
    points[386].y = 300 - leftLids;
    points[14].y = lips;

    std::string text;
    // The last point ends in a colon too; a text without it counts as unreadable.
    for (const Vector3 point : points)
        text += Format("{},{},{}:", point.x, point.y, point.z);
    return text;
}

class MeshTracking : public MeshWorld {
protected:
    static void Send(std::string_view message, std::string_view text, int times = 1)
    {
        while (times-- > 0)
            SendToObject(face_mesh::ReceiverName, message, text);
    }

    static void Show(const vision::Face& face, int times = 30)
    {
        const vision::MeshTexts texts = DescribeAsMesh(face);
        // The rectangle goes first, as the vertices are measured against thresholds that depend on
        // it.
        Send("OnChangeBoundingBox", texts.box);
        Send("ReceiveAllVertex", texts.vertices, times);
    }
};

TEST_F(MeshTracking, GapsAreMeasuredAgainstThresholdsThatShrinkWithDistance)
{
    Send("ReceiveAllVertex", LevelHead(0, 0, 60), 2);
    EXPECT_EQ(Weight(Blink_L), 0.25F) << "the lids start closed, and open one message late";
    EXPECT_EQ(Weight(O), 0) << "without a rectangle all thresholds are 0";

    Send("OnChangeBoundingBox", "Rect(100, 150 - 400, 600)");
    EXPECT_EQ(manager.execFromMLKitPlugin->boudingBox, (Vector3{0.5F, 0.75F, 3}));
    // The sides cross, as in a mirror: left lids only 2.5 apart give a full `Blink_R`, and right
    // lids 10 apart give half a `Blink_L`.
    const std::array<float, 6> cases[] = {{17.5F, 2.5F, 30, 0, 1, 0.478F}, {10, 40, 70, 0.5F, 0, 1}};
    for (const auto& [rightLids, leftLids, lips, blinkLeft, blinkRight, open] : cases) {
        Send("ReceiveAllVertex", LevelHead(rightLids, leftLids, lips), 20);
        EXPECT_NEAR(Weight(Blink_L), blinkLeft, 0.001F);
        EXPECT_NEAR(Weight(Blink_R), blinkRight, 0.001F);
        EXPECT_NEAR(Weight(O), open, 0.001F);
    }
    EXPECT_EQ(display.distance, 0.5F);
    EXPECT_LT(Length(head.localPosition - Vector3{-0.1F, 0.1F, 0.1F}), 0.001F);
    EXPECT_LT(Length(HeadAngles()), 0.1F);

    // While paused, a message with closed lips must leave the 1 of the last case alone.
    manager.SetFacePaused(true);
    Send("ReceiveAllVertex", LevelHead(0, 0, 0));
    EXPECT_EQ(Weight(O), 1);
}

TEST_F(MeshTracking, TheHeadFollowsInAMirrorOrNotAndRestsWhereItWasCalibrated)
{
    const vision::Face turned{.angles = {10, 20, -15}, .position = {0.5F, 0.2F, -6}};
    Show(turned, 1);
    // In the mirror, yaw and roll change sign and pitch does not, so the target is (10, -20, 15),
    // and one message covers half of the way from rest.
    EXPECT_LT(Length(HeadAngles() - Vector3{5, -10, 7.5F}), 0.1F) << "half of the shorter way";
    Show(turned);
    // The head moves a tenth as far as the face, with x reversed in the mirror: 0.5 becomes -0.05.
    EXPECT_LT(Length(head.localPosition - Vector3{-0.05F, 0.02F, 0}), 0.001F);

    manager.SwitchMirror();
    Show(turned);
    EXPECT_LT(Length(HeadAngles() - turned.angles), 0.1F);
    EXPECT_LT(Length(head.localPosition - Vector3{0.05F, 0.02F, 0}), 0.001F);

    const auto expectRest = [&] {
        Show(turned);
        EXPECT_LT(Length(HeadAngles()), 0.1F);
        EXPECT_LT(Length(head.localPosition), 0.001F);
    };
    manager.Calibration();
    expectRest();
    // The calibration has to hold in the other mirror setting without being repeated.
    manager.SwitchMirror();
    expectRest();
    manager.SetMovementMultiplier(1.5F);
    manager.Calibration();
    expectRest();
    // The face is 0.2 above its calibrated place, a rise that moves the head by 0.02 at the
    // default multiplier and by 0.04 at this one.
    Show({.angles = turned.angles, .position = {0.5F, 0.4F, -6}});
    EXPECT_NEAR(head.localPosition.y, 0.04F, 0.001F);
}

TEST_F(MeshTracking, ThePluginsUnitsSuitTheDefaultThresholdsAtAnyDistance)
{
    // The same face must give the same weights near and far, although its size in the picture
    // differs.
    for (const float distance : {2.0F, 6.0F, 20.0F}) {
        Show({.position = {0, 0, -distance}, .eyes = {{{0.1F}, {0.9F}}}, .expression = {.mouthOpen = 0.3F}});
        EXPECT_NEAR(Weight(Blink_L), 1, 0.01F);
        EXPECT_NEAR(Weight(Blink_R), 0, 0.01F);
        EXPECT_NEAR(Weight(O), 0.5F, 0.01F);
    }
}

TEST_F(MeshTracking, AMessageThatCannotBeReadIsLoggedAndChangesNothing)
{
    Show({});
    // The first check below expects exactly one line, so neither this nor `Show` may log anything.
    Send("OutputLogError", "no face");
    const std::string good = LevelHead(0, 0, 60);
    const std::string rest = good.substr(good.find(':') + 1);
    // In turn: nothing, a point too few, a point too many, no final colon, a point with two
    // numbers, not a number, infinite, finite but far too large, and a number with a letter behind
    // it.
    for (const std::string& text :
         {std::string(), rest, good + "0,0,0:", good.substr(0, good.size() - 1), "0,0:" + rest, "nan,0,0:" + rest,
          "0,inf,0:" + rest, "0,0,3e38:" + rest, "1x,0,0:" + rest}) {
        Send("ReceiveAllVertex", text);
        EXPECT_THAT(std::exchange(logged, {}), testing::ElementsAre("頂点情報が正しく取得できていない"));
    }
    const Vector3 box = manager.execFromMLKitPlugin->boudingBox;
    for (const char* text : {"", "Rect", ")(", "(1, 2 - 3, 4", "(1, 2, 3, 4)", "(1, 2 - 3)", "(1, 2 - 3, nan)"}) {
        // Each text must add exactly one line; the exchange empties the log for the next.
        Send("OnChangeBoundingBox", text);
        EXPECT_EQ(std::exchange(logged, {}).size(), 1) << text;
    }
    EXPECT_EQ(manager.execFromMLKitPlugin->boudingBox, box);
    // `good` would have opened the mouth, so this shows that no spoiled copy of it was used in
    // part.
    EXPECT_LT(Length(head.localPosition) + Weight(O), 0.001F);
    EXPECT_TRUE(display.failed);

    // The word before the bracket is optional, and the dash between the corners must be told from
    // the minus signs beside it.
    Send("OnChangeBoundingBox", "(-20, -40 - -5, 400)");
    Send("ReceiveAllVertex", good);
    EXPECT_EQ(manager.execFromMLKitPlugin->boudingBox, (Vector3{-0.1F, 1.7F, 2}));
    EXPECT_FALSE(display.failed);
}

} // namespace
} // namespace velmo::test
