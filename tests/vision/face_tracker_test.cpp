/*
 * Feeds a face tracker with a webcam clip and with a portrait that is retouched to blink, look
 * aside, move its mouth and brows, or shift in the picture. The fixture numbers the pictures and
 * derives their times from that, so no test depends on the clock. As the tracker remembers earlier
 * pictures, tests show one several times before reading it, and return to the plain portrait
 * between changes.
 */
#include "platform/vision/face_tracker.h"

#include "faces/clips.h"
#include "faces/retouch.h"

#include <gtest/gtest.h>

namespace velmo::test {
namespace {

using namespace vision;

class FaceTrackerTest : public testing::Test {
protected:
    // The count rises even when no face is found, so times never repeat. A test can leap ahead in
    // time by raising it.
    std::optional<Face> Track(const GrayImage& picture) { return tracker.Track(picture, count++ / PicturesPerSecond); }

    /// The face in the last of so many showings of one picture.
    Face Hold(const GrayImage& picture, int times = 8)
    {
        // Starts at 1 because the last showing is the one returned. Earlier ones may find no face,
        // but the last must, or `value` throws.
        for (int i = 1; i < times; ++i)
            Track(picture);
        return Track(picture).value();
    }

    /// A change of the portrait, after long enough without it.
    Face AfterRest(const GrayImage& picture, int times = 8)
    {
        // Twenty plain pictures let the previous change fade, so that cases in one test do not
        // colour each other.
        Hold(Portrait(), 20);
        return Hold(picture, times);
    }

    // Must stand before the tracker, which is built from it. GoogleTest makes a new fixture for
    // each test, so none inherits a tracked face.
    FaceModels models{DefaultModelFolder()};
    FaceTracker tracker{models};
    int count = 0;
};

TEST_F(FaceTrackerTest, FollowsASmallBackLitFaceThroughATurnANodAndSpeech)
{
    std::vector<Face> faces;
    // `value` makes the test fail if the face is lost in even one picture of the clip.
    ForEachPicture(WebcamClip, "null", [&](const GrayImage& picture) { faces.push_back(Track(picture).value()); });

    // Picture 10 is the measure for the others: 45 is in the turn, 105 in the nod, 29 in speech.
    // The position's y falls in the nod, so it points upwards.
    const Face& ahead = faces.at(10);
    const Face& down = faces.at(105);
    EXPECT_GT(faces[45].angles.y, ahead.angles.y + 15);
    EXPECT_GT(down.angles.x, ahead.angles.x + 15);
    EXPECT_LT(down.position.y, ahead.position.y);
    EXPECT_LT(ahead.expression.mouthOpen, 0.05F);
    EXPECT_GT(faces[29].expression.mouthOpen, 0.2F);
    for (const Face& face : {ahead, down, faces.back()}) {
        for (const HalfExpression& half : face.expression.halves)
            EXPECT_LT(std::max(half.cornerRaise, half.browRaise), 0.2F) << "neither smiles nor is surprised";
    }
    // The less open eye counts, so one eye wrongly read as closing is enough to fail.
    for (const Face& face : std::span(faces).last(30))
        EXPECT_GT(std::min(face.eyes[Right].openness, face.eyes[Left].openness), 0.55F);
}

TEST_F(FaceTrackerTest, ReadsBlinksWinksAndGaze)
{
    // Shown once, since a blink is too short to wait for smoothing. The eyes must read as open
    // again by the second picture after it.
    const Face blink = AfterRest(CloseEye(CloseEye(Portrait(), Right), Left), 1);
    const Face open = Hold(Portrait(), 2);
    for (const Side side : BothSides) {
        EXPECT_LT(blink.eyes[side].openness, 0.2F);
        EXPECT_GT(open.eyes[side].openness, 0.8F);
        EXPECT_LT(Length(blink.eyes[side].gaze), 0.005F) << "the lashes are no pupil";
    }
    EXPECT_LT(Length(open.eyes[Right].pupil - Vector2{573, 291}), 5);

    const Face wink = AfterRest(CloseEye(Portrait(), Right));
    EXPECT_LT(wink.eyes[Right].openness, 0.2F);
    EXPECT_GT(wink.eyes[Left].openness, 0.5F);

    // A shift of 9 pixels should give 0.027, give or take 0.018, so 0.009 to 0.045. The range
    // excludes zero, which means the direction must be right as well.
    for (const float pixels : {9.0F, -9.0F}) {
        for (const Eye& eye : AfterRest(LookRight(Portrait(), pixels)).eyes)
            EXPECT_NEAR(eye.gaze.x, 0.003F * pixels, 0.018F);
    }
}

TEST_F(FaceTrackerTest, ReadsMouthAndBrows)
{
    const Expression smile = Hold(Portrait()).expression;
    const Expression pursed = AfterRest(MoveMouthCorners(Portrait(), -14, -12)).expression;
    const Expression raised = AfterRest(RaiseBrows(Portrait(), 14)).expression;
    // Brows are measured on both sides of a rest near 0: raising gives more than 0.3, lowering
    // less than -0.1.
    const Expression lowered = AfterRest(RaiseBrows(Portrait(), -8)).expression;
    for (const Side side : BothSides) {
        EXPECT_GT(smile.halves[side].cornerRaise, 0.2F) << "a smile counts even if it was there from the start";
        EXPECT_LT(pursed.halves[side].cornerRaise, smile.halves[side].cornerRaise - 0.05F);
        EXPECT_NEAR(smile.halves[side].browRaise, 0, 0.1F);
        EXPECT_GT(raised.halves[side].browRaise, 0.3F);
        EXPECT_LT(lowered.halves[side].browRaise, -0.1F);
    }
    EXPECT_GT(smile.mouthWide, pursed.mouthWide + 0.2F);
    EXPECT_NEAR(AfterRest(OpenMouth(Portrait())).expression.mouthOpen, 0.65F, 0.15F);
}

TEST_F(FaceTrackerTest, PoseIsCalmUnderNoiseAndFollowsAMove)
{
    const Face still = Hold(Portrait());
    EXPECT_LT(Length(still.angles), 5);
    // Each picture has other noise and is shown once, so the calm has to come from the tracker.
    for (unsigned seed = 0; seed < 15; ++seed)
        EXPECT_LT(Length(Track(AddNoise(Portrait(), seed)).value().angles - still.angles), 0.7F);

    // To the picture's right is to her left, and clockwise leans towards her left shoulder.
    const Face moved = Hold(Move(Portrait(), {200, 0}, 0.8F, 25), 20);
    EXPECT_LT(Length(moved.angles - still.angles - Vector3{0, 0, 25}), 3);
    EXPECT_NEAR(moved.position.x, -1.25F, 0.25F);
    // A face at 0.8 of its size is 1 / 0.8 = 1.25 times as far away.
    EXPECT_NEAR(moved.position.z, still.position.z / 0.8F, 0.3F);
}

TEST_F(FaceTrackerTest, SeesNoFaceInAnImageWithoutPixelsAndFollowsOnAfterIt)
{
    Hold(Portrait());
    // No pixels at all, 3 bytes where 4 x 4 needs 16, and a negative width. The face must be found
    // again in the very next picture.
    for (const GrayImage& broken : {GrayImage{}, GrayImage{4, 4, Bytes(3)}, GrayImage{-1, 5, {}}})
        EXPECT_FALSE(Track(broken)) << broken.width << " x " << broken.height;
    EXPECT_TRUE(Track(Portrait()));
}

TEST_F(FaceTrackerTest, LetsGoOfAFaceThatLeavesAndFindsItAgainFarAway)
{
    Hold(Portrait());
    GrayImage emptyRoom;
    // Cuts a piece of wall, 90 x 180 pixels, from the clip's first picture, so the tracker sees
    // real texture instead of a plain colour.
    ForEachPicture(WebcamClip, "trim=end_frame=1,crop=90:180:270:90", [&](const GrayImage& wall) { emptyRoom = wall; });
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(Track(emptyRoom));

    // Long afterwards, 45 pixels wide and in a corner.
    count += 1000;
    const GrayImage farAway = Move(Portrait(), {480, 250}, 0.15F);
    const int deadline = count + 4 * PicturesPerSecond;
    // `Track` raises `count`, which ends the loop at the deadline even without a face. In that
    // case `Hold` below throws if it finds none either.
    while (count < deadline && !Track(farAway)) { }
    EXPECT_LT(Length(Hold(farAway).landmarks[30] - Vector2{1120, 610}), 10);
}

} // namespace
} // namespace velmo::test
