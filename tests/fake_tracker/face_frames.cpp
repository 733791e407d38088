/*
 * Builds faces in the form in which the application holds them, and turns them into the bytes of a
 * datagram. `TurnedFace` fills in pose, lids, eye centres and pupils around fixed eye positions;
 * `RestingFace` is the same with no turn. `EncodeFrame` then writes the fields in the order of the
 * packet, with the signs and axes that the reader turns back.
 */
#include "fake_tracker/face_frames.h"

#include <bit>

namespace velmo::test {
namespace {

constexpr Vector3 RightEye{0.3F, 0.3F, 0};
constexpr Vector3 LeftEye{-0.3F, 0.3F, 0};
constexpr Vector3 HalfEye{0.05F, 0.04F, 0};

void PlaceLids(MiensoData& face, int firstPoint, Vector3 centre)
{
    // Goes round the eye from the corner at +x, +y. The mean of the four points is `centre`; the
    // points at +2 and +5 are not set.
    face.points3D[firstPoint] = centre + Scale(HalfEye, {1, 1, 0});
    face.points3D[firstPoint + 1] = centre + Scale(HalfEye, {-1, 1, 0});
    face.points3D[firstPoint + 3] = centre + Scale(HalfEye, {-1, -1, 0});
    face.points3D[firstPoint + 4] = centre + Scale(HalfEye, {1, -1, 0});
}

template <class... Values>
void Append(Bytes& frame, const Values&... values)
{
    // `bit_cast` keeps the machine's byte order, and the frame has to be little-endian.
    static_assert(std::endian::native == std::endian::little);
    // Each value takes as many bytes as its type, in the order of the arguments, so a double in
    // place of a float would shift all that follows.
    const auto append = [&](auto bytes) { frame.insert(frame.end(), bytes.begin(), bytes.end()); };
    (append(std::bit_cast<std::array<std::uint8_t, sizeof values>>(values)), ...);
}

} // namespace

MiensoData RestingFace(double time)
{
    return TurnedFace({}, time);
}

MiensoData TurnedFace(Vector3 degrees, double time)
{
    MiensoData face;
    face.time = time;
    face.cameraResolution = {640, 480};
    face.rightEyeOpen = face.leftEyeOpen = 1;
    face.got3DPoints = true;
    face.fit3DError = 5;
    face.translation = {0, 0, 5};
    face.confidence.fill(0.9F);

    // The quarter turn is part of the raw pose even at rest. Swapping and negating x and y is its
    // own inverse, so the same step leads from raw to head and back.
    const Quaternion pose = Quaternion::FromEuler(degrees) * Quaternion::FromAxisAngle(ForwardAxis, 90);
    face.rawQuaternion = {-pose.y, -pose.x, pose.z, pose.w};
    face.rawEuler = Vector3{180, 0, 90} + degrees;

    PlaceLids(face, 37, RightEye);
    PlaceLids(face, 43, LeftEye);
    // The centres lie 0.12 off the plane of the lids along the forward axis, while the pupils stay
    // in that plane.
    face.points3D[MiensoData::RightEyeCentre] = RightEye + ForwardAxis * 0.12F;
    face.points3D[MiensoData::LeftEyeCentre] = LeftEye + ForwardAxis * 0.12F;
    SetPupils(face, {});
    return face;
}

void SetPupils(MiensoData& face, Vector2 offset)
{
    // Counted from the middle of the eye and not from where the pupil is, so calls do not add up.
    // An offset of {1, 0} puts the right pupil at x = 0.3 + 0.05.
    const Vector3 shift = Scale(HalfEye, {offset.x, offset.y, 0});
    face.points3D[MiensoData::RightPupil] = RightEye + shift;
    face.points3D[MiensoData::LeftPupil] = LeftEye + shift;
}

Bytes EncodeFrame(const MiensoData& face)
{
    Bytes frame;
    Append(frame, face.time, face.id, face.cameraResolution, face.rightEyeOpen, face.leftEyeOpen);
    Append(frame, face.got3DPoints, face.fit3DError, face.rawQuaternion, Scale(face.rawEuler, {1, -1, 1}));
    // Written as y, -x, -z: the resting {0, 0, 5} has -5 as its last number.
    Append(frame, face.translation.y, -face.translation.x, -face.translation.z, face.confidence, face.points);
    for (const Vector3 point : face.points3D)
        Append(frame, Scale(point, {1, -1, 1}));
    Append(frame, face.features);
    return frame;
}

} // namespace velmo::test
