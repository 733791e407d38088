#pragma once

#include "platform/base/bytes.h"
#include "platform/base/quaternion.h"

#include <array>
#include <optional>

namespace velmo {

/// How far parts of the face are from their rest, where each is 0. Left and right are the user's own.
struct MiensoFeatures {
    float EyeLeft = 0;
    float EyeRight = 0;
    float EyebrowSteepnessLeft = 0;
    float EyebrowUpDownLeft = 0;
    float EyebrowQuirkLeft = 0;
    float EyebrowSteepnessRight = 0;
    float EyebrowUpDownRight = 0;
    float EyebrowQuirkRight = 0;
    float MouthCornerUpDownLeft = 0;
    float MouthCornerInOutLeft = 0;
    float MouthCornerUpDownRight = 0;
    float MouthCornerInOutRight = 0;
    float MouthOpen = 0;
    float MouthWide = 0;
};

/// What the tracker saw of one face in one picture. Every number is finite.
struct MiensoData {
    static constexpr int nPoints = 68;
    static constexpr std::size_t packetFrameSize = 1785;

    /// The last four of `points3D`. The pupils are also the last two of `points`.
    static constexpr int RightPupil = 66;
    static constexpr int LeftPupil = 67;
    static constexpr int RightEyeCentre = 68;
    static constexpr int LeftEyeCentre = 69;

    /// Seconds on the tracker's clock: good only for comparing frames with each other.
    double time = 0;
    int id = 0;
    Vector2 cameraResolution;
    float rightEyeOpen = 0;
    float leftEyeOpen = 0;
    Quaternion rightGaze;
    Quaternion leftGaze;
    bool got3DPoints = false;
    float fit3DError = 0;
    /// Degrees away from looking straight ahead, give or take a full turn.
    Vector3 rotation;
    Vector3 translation;
    Quaternion rawQuaternion;
    /// Degrees; (180, 0, 90) looks straight ahead, x grows when looking down and y when turning to the right.
    Vector3 rawEuler;
    std::array<float, nPoints> confidence{};
    std::array<Vector2, nPoints> points{};
    std::array<Vector3, nPoints + 2> points3D{};
    MiensoFeatures features;

    /// Reads the frame that begins at `offset`. None when it is cut short or holds a number that cannot be used.
    static std::optional<MiensoData> readFromPacket(ByteView buffer, std::size_t offset);
};

} // namespace velmo
