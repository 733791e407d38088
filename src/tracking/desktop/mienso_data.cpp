/*
 * Decodes one fixed-size tracker frame into `MiensoData`, converting axes on the way and deriving
 * head rotation and gaze at the end. The reader consumes bytes strictly in call order, so the
 * sequence of reads is the packet layout. It notes unusable numbers instead of stopping, and one
 * check after the last read rejects the whole frame.
 */
#include "tracking/desktop/mienso_data.h"

#include <bit>

namespace velmo {
namespace {

/// Far beyond any measurement. A larger number would overflow once it is squared, and poison the smoothing as a
/// non-finite one does.
constexpr float LargestMeasurement = 1e12F;

/// Reads the little-endian fields of one whole frame in order.
class FrameReader {
public:
    explicit FrameReader(ByteView frame)
        : rest_(frame)
    {
    }

    bool AllUsable() const { return allUsable_; }

    template <std::unsigned_integral T>
    T read()
    {
        T value = 0;
        // Assembling the value by shifts gives the same result on a machine of either byte order.
        for (std::size_t i = 0; i < sizeof(T); ++i)
            value |= static_cast<T>(rest_[i]) << (8 * i);
        rest_ = rest_.subspan(sizeof(T));
        return value;
    }

    double readDouble()
    {
        const auto value = std::bit_cast<double>(read<std::uint64_t>());
        allUsable_ &= std::isfinite(value);
        return value;
    }

    float readFloat()
    {
        const auto value = std::bit_cast<float>(read<std::uint32_t>());
        // Written as "at most" so that NaN fails too, since a comparison with it is false.
        allUsable_ &= std::abs(value) <= LargestMeasurement;
        return value;
    }

    // Braces evaluate their elements from left to right. A call with parentheses would leave the
    // order of the reads open and could mix up the components.
    Vector2 readVector2() { return {readFloat(), readFloat()}; }
    // Flips y for every 3D vector, including the raw Euler angles.
    Vector3 readVector3() { return {readFloat(), -readFloat(), readFloat()}; }
    Quaternion readQuaternion() { return {readFloat(), readFloat(), readFloat(), readFloat()}; }

    Vector3 readTranslation()
    {
        const Vector3 sent = readVector3();
        // `sent.y` has already been negated, so 1, 2, 3 on the wire become (-2, 1, -3).
        return {sent.y, sent.x, -sent.z};
    }

    MiensoFeatures readFeatures()
    {
        std::array<float, sizeof(MiensoFeatures) / sizeof(float)> values{};
        for (float& value : values)
            value = readFloat();
        // Copies the floats by position, so the member order of `MiensoFeatures` must stay the
        // packet's order, and the struct may hold nothing but floats.
        return std::bit_cast<MiensoFeatures>(values);
    }

private:
    ByteView rest_;
    bool allUsable_ = true;
};

Vector3 swapX(Vector3 v)
{
    return {-v.x, v.y, v.z};
}

Quaternion GazeOf(Vector3 pupil, Vector3 eyeCentre)
{
    // The two half turns together make one about the remaining axis, applied before the look
    // rotation.
    return Quaternion::LookRotation(swapX(pupil - eyeCentre)) * Quaternion::FromAxisAngle(RightAxis, 180)
        * Quaternion::FromAxisAngle(ForwardAxis, 180);
}

} // namespace

std::optional<MiensoData> MiensoData::readFromPacket(ByteView buffer, std::size_t offset)
{
    // The offset is compared first because the unsigned subtraction would wrap to a huge number if
    // it lay beyond the end.
    if (offset > buffer.size() || buffer.size() - offset < packetFrameSize)
        return std::nullopt;

    // The reads below must use up exactly 1785 bytes: 73 up to the translation, 272 of
    // confidences, 544 of 2D points, 840 of 3D points and 56 of features.
    FrameReader reader(buffer.subspan(offset, packetFrameSize));
    MiensoData data;
    data.time = reader.readDouble();
    data.id = static_cast<std::int32_t>(reader.read<std::uint32_t>());
    data.cameraResolution = reader.readVector2();
    data.rightEyeOpen = reader.readFloat();
    data.leftEyeOpen = reader.readFloat();
    data.got3DPoints = reader.read<std::uint8_t>() != 0;
    data.fit3DError = reader.readFloat();
    data.rawQuaternion = reader.readQuaternion();
    data.rawEuler = reader.readVector3();
    data.translation = reader.readTranslation();
    for (float& confidence : data.confidence)
        confidence = reader.readFloat();
    for (Vector2& point : data.points)
        point = reader.readVector2();
    for (Vector3& point : data.points3D)
        point = reader.readVector3();
    data.features = reader.readFeatures();
    if (!reader.AllUsable())
        return std::nullopt;

    const Vector3 euler = data.rawEuler;
    // Makes (180, 0, 90) the zero pose. `fmod` keeps the sign of its first argument, so a raw x of
    // 190 gives -370 and then -10, as does a raw x of -170.
    data.rotation = {std::fmod(-(euler.x + 180), 360.0F), euler.y, std::fmod(euler.z - 90, 360.0F)};
    data.rightGaze = GazeOf(data.points3D[RightPupil], data.points3D[RightEyeCentre]);
    data.leftGaze = GazeOf(data.points3D[LeftPupil], data.points3D[LeftEyeCentre]);
    return data;
}

} // namespace velmo
