/*
 * Encodes faces as the tracker does and reads them back with the application's own reader, so that
 * both ends are held to one format. The first test covers the pose with its changes of axes and
 * signs, the second the numbering of the points and the values of the two sides.
 */
#include "facetracker/face_packet.h"

#include "platform/vision/average_face.h"
#include "tracking/desktop/mienso_data.h"

#include <gtest/gtest.h>

namespace velmo::test {
namespace {

using namespace vision;

MiensoData Received(const Face& face)
{
    // The time 12.5 has an exact binary form, so it can be compared for equality later. A packet
    // that the reader refuses makes `value` throw, which fails the test.
    const Bytes packet = facetracker::EncodePacket(face, 12.5, 1280, 720);
    EXPECT_EQ(packet.size(), MiensoData::packetFrameSize);
    return MiensoData::readFromPacket(packet, 0).value();
}

TEST(FacePacket, CarriesThePoseInTheApplicationsConventions)
{
    const MiensoData ahead = Received({.shape = AverageFace()});
    EXPECT_EQ(ahead.time, 12.5);
    EXPECT_EQ(ahead.cameraResolution, (Vector2{1280, 720}));
    EXPECT_TRUE(ahead.got3DPoints);
    // A quarter turn about z is the raw pose of a face that looks ahead. The dot product of unit
    // quaternions is 1 only when they are equal, so the opposite sign would fail too.
    EXPECT_GT(Dot(ahead.rawQuaternion, {0, 0, 0.7071F, 0.7071F}), 0.9999F);
    EXPECT_EQ(ahead.rawEuler, (Vector3{180, 0, 90}));
    EXPECT_LT(AngleBetween(ahead.rightGaze, {}), 0.1F);

    const Vector3 angles{10, -20, 5};
    const MiensoData moved = Received({.angles = angles, .position = {1, 2, -6}, .shape = AverageFace()});
    // Swaps the raw axes back. Multiplying by the inverse of the pose ahead then removes the
    // quarter turn, and only the head's own turn is left.
    const auto headTarget = [](Quaternion raw) { return Quaternion{-raw.y, -raw.x, raw.z, raw.w}; };
    const Quaternion turn = headTarget(moved.rawQuaternion) * Inverse(headTarget(ahead.rawQuaternion));
    EXPECT_LT(AngleBetween(turn, Quaternion::FromEuler(angles)), 0.1F);
    // From {180, 0, 90} the first angle is added and the last subtracted: 180 + 10 and 90 - 5.
    EXPECT_EQ(moved.rawEuler, (Vector3{190, -20, 85}));
    EXPECT_EQ(Scale(moved.translation, {-1, 1, -1}), (Vector3{1, 2, -6}));
}

TEST(FacePacket, RenumbersThePointsAndKeepsTheSidesApart)
{
    Face face{.shape = AverageFace()};
    // Each landmark has its own index as x, so a received x tells which landmark it came from.
    for (int i = 0; i < LandmarkCount; ++i)
        face.landmarks[i] = Vector2(i, -1);
    face.eyes = {Eye{0.25F, {100, 1}, {0.02F, 0.01F}}, Eye{0.75F, {200, 2}}};
    face.expression = {{HalfExpression{.browRaise = 0.6F}, HalfExpression{.cornerRaise = 0.4F}}, 0.5F, -0.3F};
    const MiensoData data = Received(face);

    // Landmarks 48 and 54 are not sent: 48 arrives as 49's place in the row, and from 53 on the
    // numbers differ by two. The last two points are the pupils.
    for (const auto& [sent, x] :
         {std::pair{47, 47}, {48, 49}, {52, 53}, {53, 55}, {58, 60}, {65, 67}, {66, 100}, {67, 200}})
        EXPECT_EQ(data.points[sent].x, x) << sent;
    const auto& p = data.points3D;
    EXPECT_GT(p[19].y, p[8].y) << "the brow is above the chin";
    // A pupil lies at the mean of its eye's four lid points, plus the offset given above. The left
    // eye was given none.
    EXPECT_LT(Length(p[66] - (p[37] + p[38] + p[40] + p[41]) / 4 - Vector3{0.02F, 0.01F, 0}), 1e-5F);
    EXPECT_LT(Length(p[67] - (p[43] + p[44] + p[46] + p[47]) / 4), 1e-5F);

    // The sides get different values, so a swap of right and left would show.
    EXPECT_EQ(std::pair(data.rightEyeOpen, data.leftEyeOpen), std::pair(0.25F, 0.75F));
    const MiensoFeatures& features = data.features;
    EXPECT_EQ(std::pair(features.EyebrowUpDownRight, features.EyebrowUpDownLeft), std::pair(0.6F, 0.0F));
    // The sign is reversed on the way: a corner raised by 0.4 arrives as -0.4.
    EXPECT_EQ(std::pair(features.MouthCornerUpDownRight, features.MouthCornerUpDownLeft), std::pair(0.0F, -0.4F));
    EXPECT_EQ(std::pair(features.MouthOpen, features.MouthWide), std::pair(0.5F, -0.3F));
}

} // namespace
} // namespace velmo::test
