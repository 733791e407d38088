#include "platform/vision/mesh/mesh_texts.h"

#include "platform/base/format.h"
#include "platform/base/quaternion.h"
#include "platform/base/vector.h"
#include "platform/phone/face_mesh.h"

namespace velmo::vision {

namespace {

using Mesh = std::array<Vector3, face_mesh::LandmarkCount>;

// The application's units: x to the picture's right, y down, z away from the camera.
/// A head here leaves the avatar in its place, and a decimetre's move moves the avatar by as much.
constexpr Vector3 Home{200, 400, 0};
constexpr float UnitsPerMovedDecimetre = 50;
/// Half the face box at arm's length, which the application takes for a face distance of 0.5.
constexpr float UsualRadius = 200;
/// The application's default thresholds, which it multiplies by its face distance.
constexpr float ClosedLids = 5;
constexpr float OpenLids = 35;
constexpr float ClosedLips = 5;
constexpr float OpenLips = 120;

// The tracker's units.
constexpr float ShutEye = 0.2F;
constexpr float OpenEye = 0.6F;
constexpr float WideOpenMouth = 0.6F;
/// Beyond this turn the nose hides the far eye.
constexpr float HidingDegrees = 22;
/// With the nose's own slope, a deeper nod would tip over the vertical.
constexpr float DeepestNod = 50;

float FaceDistance(int boxBottom)
{
    return Clamp01((boxBottom / 200.0F - 1) / 4);
}

float LidGap(const Face& face, Side side)
{
    if (std::abs(face.angles.y) > HidingDegrees)
        side = face.angles.y > 0 ? Left : Right;
    return Lerp(ClosedLids, OpenLids, Ramp(face.eyes[side].openness, ShutEye, OpenEye));
}

/// The application takes the Euler angles of the line from the nose to the eyes and subtracts the nose's slope.
/// Laid out along that line, the landmarks give it the head's own angles, and a lean does not read as a turn.
void PlacePose(Mesh& mesh, Vector3 angles, Vector3 centre, float radius)
{
    using namespace face_mesh;
    const Quaternion alongNose =
        Quaternion::FromEuler({std::min(angles.x, DeepestNod) + NoseSlopeDegrees, angles.y, angles.z + 180});
    const auto place = [&](int landmark, Vector3 point) { mesh[landmark] = centre + alongNose * point * radius; };
    for (int i = 0; i < std::ssize(RightSide); ++i) {
        const float up = 0.3F - 0.2F * i;
        place(RightSide[i], {0.72F, up, 0});
        place(LeftSide[i], {-0.72F, up, 0});
    }
    place(RightLowerLid, {0.32F, 0.75F, -0.4F});
    place(LeftLowerLid, {-0.32F, 0.75F, -0.4F});
    place(Nose, {0, 0.75F, -0.85F});
    place(UpperLip, {0, 0.3F, -0.85F});
}

void PlaceLidsAndLips(Mesh& mesh, const Face& face, float faceDistance)
{
    using namespace face_mesh;
    const Vector3 down{0, faceDistance, 0};
    mesh[RightUpperLid] = mesh[RightLowerLid] - down * LidGap(face, Right);
    mesh[LeftUpperLid] = mesh[LeftLowerLid] - down * LidGap(face, Left);
    mesh[LowerLip] = mesh[UpperLip] + down * Lerp(ClosedLips, OpenLips, face.expression.mouthOpen / WideOpenMouth);
}

} // namespace

MeshTexts DescribeAsMesh(const Face& face)
{
    const Vector3 centre = Home - Vector3{face.position.x, face.position.y, 0} * UnitsPerMovedDecimetre;
    const float radius = UsualRadius * Face::ArmsLength / -face.position.z;
    const auto edge = [&](float middle, float side) { return static_cast<int>(std::lround(middle + side * radius)); };

    Mesh mesh;
    const Quaternion rotation = Quaternion::FromEuler(face.angles);
    for (std::size_t i = 0; i < mesh.size(); ++i)
        mesh[i] = centre - rotation * face.shape[i % LandmarkCount] * radius;
    PlacePose(mesh, face.angles, centre, radius);
    PlaceLidsAndLips(mesh, face, FaceDistance(edge(centre.y, 1)));

    MeshTexts texts{
        Format("Rect({}, {} - {}, {})", edge(centre.x, -1), edge(centre.y, -1), edge(centre.x, 1), edge(centre.y, 1))};
    for (const Vector3 point : mesh)
        texts.vertices += Format("{:.2f},{:.2f},{:.2f}:", point.x, point.y, point.z);
    return texts;
}

} // namespace velmo::vision
