/*
 * Flattens a tracked face into one run of bytes: header, pose, confidences, picture points, shape
 * points and features. Nothing in the packet names its fields, so a number is known by its place
 * alone, and the order of the calls and the type of each argument are the format. The helpers
 * append to one Writer that EncodePacket passes along.
 */
#include "facetracker/face_packet.h"

#include "platform/base/quaternion.h"

#include <bit>

namespace velmo::facetracker {

namespace {

using namespace vision;

constexpr std::int32_t FaceId = 0;
// The type matters as much as the value: as an int it would take four bytes and shift what
// follows.
constexpr std::uint8_t Has3DPoints = 1;
/// The packet leaves out the lips' outer corners, and the pupils take the last two places.
constexpr int SentPoints = 68;
constexpr float EyeballRadius = 0.12F;

// The numbers are copied as they lie in memory, so the machine's byte order becomes the packet's.
static_assert(std::endian::native == std::endian::little);

struct Writer {
    Bytes bytes;

    // Appends the arguments from left to right without padding: a float and a std::uint8_t make
    // five bytes.
    template <class... Numbers>
    void Put(Numbers... numbers)
    {
        (PutBytes(std::bit_cast<std::array<std::uint8_t, sizeof numbers>>(numbers)), ...);
    }

    void PutBytes(ByteView more) { bytes.insert(bytes.end(), more.begin(), more.end()); }
    void PutPoint(Vector2 point) { Put(point.x, point.y); }
    /// The packet's y points down and its z backwards.
    void PutPoint(Vector3 point) { Put(point.x, -point.y, -point.z); }

    template <class Point>
    void PutLandmarks(const std::array<Point, LandmarkCount>& points)
    {
        for (int i = 0; i < LandmarkCount; ++i) {
            if (i != Halves[Right].mouthCorner && i != Halves[Left].mouthCorner)
                PutPoint(points[i]);
        }
    }
};

void PutPose(Writer& writer, const Face& face)
{
    // A head that faces the camera is a quarter turn about z in the packet, which also swaps x and y.
    const Quaternion turn = Quaternion::FromEuler(face.angles) * Quaternion::FromAxisAngle(ForwardAxis, 90);
    writer.Put(-turn.y, -turn.x, turn.z, turn.w);
    // Angles of 10, 20 and 30 go out as 190, -20 and 60; a face with no turn gives 180, 0 and 90.
    writer.Put(180 + face.angles.x, -face.angles.y, 90 - face.angles.z);
    writer.Put(face.position.y, face.position.x, face.position.z);
}

/// The application reads the gaze as the pupil's distance from this point.
Vector3 MiddleOfLids(const FaceShape& shape, Side side)
{
    const HalfFace& half = Halves[side];
    return (shape[half.upperLidOuter] + shape[half.upperLidInner] + shape[half.lowerLidOuter]
            + shape[half.lowerLidInner])
        / 4;
}

void PutPoints(Writer& writer, const Face& face)
{
    // The packet has a confidence for each point, the face only one, so it is repeated 68 times.
    for (int i = 0; i < SentPoints; ++i)
        writer.Put(face.confidence);
    writer.PutLandmarks(face.landmarks);
    for (const Eye& eye : face.eyes)
        writer.PutPoint(eye.pupil);

    writer.PutLandmarks(face.shape);
    // The gaze is added to the same middle that the reader subtracts, so that it gets the gaze
    // back, with y turned over by PutPoint.
    for (const Side side : BothSides)
        writer.PutPoint(MiddleOfLids(face.shape, side) + Vector3{face.eyes[side].gaze.x, face.eyes[side].gaze.y, 0});
    // The eyeballs' centres, 0.12 behind the middle of the lids.
    for (const Side side : BothSides)
        writer.PutPoint(MiddleOfLids(face.shape, side) - ForwardAxis * EyeballRadius);
}

void PutFeatures(Writer& writer, const Face& face)
{
    const Expression& expression = face.expression;
    // Sent as the distance from 1: an openness of 0.25 becomes -0.75. Left comes first here, but
    // right in the header.
    writer.Put(face.eyes[Left].openness - 1, face.eyes[Right].openness - 1);
    for (const HalfExpression& half : {expression.halves[Left], expression.halves[Right]})
        writer.Put(half.browSlant, half.browRaise, half.browArch);
    // A loop of its own, because the brows of both halves come before the corners of either.
    for (const HalfExpression& half : {expression.halves[Left], expression.halves[Right]})
        writer.Put(-half.cornerRaise, half.cornerOut);
    writer.Put(expression.mouthOpen, expression.mouthWide);
}

} // namespace

Bytes EncodePacket(const Face& face, double time, int imageWidth, int imageHeight)
{
    Writer writer;
    writer.bytes.reserve(PacketSize);
    // Without the casts the sizes would go out as integers, equally long but with other bits.
    writer.Put(time, FaceId, static_cast<float>(imageWidth), static_cast<float>(imageHeight));
    writer.Put(face.eyes[Right].openness, face.eyes[Left].openness, Has3DPoints, face.fitError);
    PutPose(writer, face);
    PutPoints(writer, face);
    PutFeatures(writer, face);
    // A member of a local is not moved by a plain return, so without std::move the bytes would be
    // copied.
    return std::move(writer.bytes);
}

} // namespace velmo::facetracker
