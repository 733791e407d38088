#include "tracking/desktop/mienso_show_points.h"

#include "platform/render/primitives.h"

#include <span>

namespace velmo {
namespace {

/// The landmarks before the pupils.
constexpr int FacePoints = MiensoData::RightPupil;
constexpr int CenterLayer = 8;
constexpr Vector3 PointScale{0.025F, 0.025F, 0.025F};
constexpr Vector3 CenterScale{0.1F, 0.1F, 0.1F};
constexpr Color Cyan{0, 1, 1, 1};

constexpr std::array pt30Set{0,  2,  5,  8,  11, 14, 16, 17, 19, 21, 22, 24, 26, 27, 30,
                             33, 36, 37, 39, 40, 42, 43, 45, 46, 50, 55, 58, 60, 62, 64};

/// For each line, the point at which it ends.
using LineTable = std::array<int, MiensoData::nPoints>;
constexpr int None = -1;

/// Each chain is a run of line numbers in which one line ends at the point of the next number.
constexpr LineTable Chains(std::initializer_list<std::initializer_list<int>> chains)
{
    LineTable ends{};
    ends.fill(None);
    for (const auto& chain : chains) {
        for (const int* point = chain.begin(); point + 1 != chain.end(); ++point)
            ends[point[0]] = point[1];
    }
    return ends;
}

constexpr LineTable lines = Chains({
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16},
    {17, 18, 19, 20, 21},
    {22, 23, 24, 25, 26},
    {27, 28, 29, 30, 33},
    {31, 32, 33, 34, 35},
    {36, 37, 38, 39, 40, 41, 36},
    {42, 43, 44, 45, 46, 47, 42},
    {48, 49, 50, 51, 52, 62},
    {53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 58},
    {66, 58},
    {67, 62},
});

constexpr LineTable linesPt30Set = Chains({
    {0, 2, 5, 8, 11, 14, 16},
    {17, 19, 21},
    {22, 24, 26},
    {27, 30, 33},
    {36, 37, 39, 40, 36},
    {42, 43, 45, 46, 42},
    {50, 62},
    {55, 58, 60, 62, 64, 58},
    {66, 58},
    {67, 62},
});

Color ColorOf(float confidence)
{
    return {1 - Clamp01(confidence), Clamp01(confidence), 0, 1};
}

} // namespace

void MiensoShowPoints::Start()
{
    if (!mienso)
        mienso = Object().GetComponent<Mienso>();
    if (!lineMaterial)
        showLines = false;
    if (!showGaze)
        total = FacePoints;
    AddPoints();
    AddLines();

    centerBall = AddShape(Object(), "Center", MakeSphere(PlainMaterial())).Object();
    centerBall->transform.localScale = CenterScale;
    centerBall->layer = CenterLayer;
}

void MiensoShowPoints::Update()
{
    if (!mienso)
        return;
    miensoData = show3DPoints ? mienso->GetFittingData(faceId) : mienso->GetMiensoData(faceId);
    if (!miensoData || miensoData->time <= updated)
        return;
    updated = miensoData->time;
    if (show3DPoints) {
        PlaceInSpace();
        FollowHead();
    } else if (!PlaceFlat()) {
        return;
    }
    centerBall->SetActive(false);
    DrawLines();
}

void MiensoShowPoints::AddPoints()
{
    const Material surface = material.value_or(PlainMaterial());
    const auto sphere = MakeSphere(surface);
    for (int k = 0; k < total; ++k) {
        points_[k] = AddShape(Object(), Format("Point {}", k + 1), sphere);
        SceneObject& point = points_[k]->Object();
        point.transform.localScale = PointScale;
        if (k >= MiensoData::nPoints) {
            Transform& marker = AddShape(point, "Gaze", MakeCylinder(surface)).GetTransform();
            marker.SetLocalEulerAngles({90, 0, 0});
            marker.localPosition = {0, 0, -4};
            marker.localScale = {1, 4, 1};
        }
        if (only30Points && k < FacePoints && !std::ranges::binary_search(pt30Set, k))
            point.SetActive(false);
    }
}

void MiensoShowPoints::AddLines()
{
    for (int i = 0; i < LineCount; ++i) {
        SceneObject& start = points_[LineStart(i)]->Object();
        SceneObject& carrier = i < FacePoints ? start : start.AddChild("Line");
        carrier.layer = Object().layer;
        lineRenderers_[i] = carrier.AddComponent<LineRenderer>();
        if (lineMaterial)
            lineRenderers_[i]->SetMaterial(*lineMaterial);
        lineRenderers_[i]->SetEnabled(false);
    }
}

int MiensoShowPoints::LineStart(int line) const
{
    // The lips need two lines more than they have points.
    if (line == FacePoints)
        return only30Points ? 50 : 48;
    if (line == FacePoints + 1)
        return only30Points ? 55 : 53;
    return line;
}

void MiensoShowPoints::PlaceInSpace()
{
    const MiensoData& face = *miensoData;
    for (int k = 0; k < total; ++k) {
        MeshRenderer& point = *points_[k];
        const bool landmark = k < MiensoData::nPoints;
        if (!face.got3DPoints || (landmark && face.confidence[k] <= minConfidence)) {
            point.tint = Cyan;
            continue;
        }
        point.GetTransform().localPosition = Scale(face.points3D[k], {-1, 1, 1});
        point.tint = landmark ? ColorOf(face.confidence[k]) : Color{};
        if (!landmark)
            point.GetTransform().localRotation = k == MiensoData::RightEyeCentre ? face.rightGaze : face.leftGaze;
    }
}

void MiensoShowPoints::FollowHead() const
{
    if (applyTranslation)
        GetTransform().localPosition = Scale(miensoData->translation, {-1, 1, -1});
    if (applyRotation) {
        const Quaternion raw = miensoData->rawQuaternion;
        GetTransform().localRotation =
            Quaternion{-raw.y, -raw.x, raw.z, raw.w} * Quaternion::FromAxisAngle(ForwardAxis, -90);
    }
}

bool MiensoShowPoints::PlaceFlat()
{
    const std::span picture = std::span(miensoData->points).first(FacePoints);
    const auto [leftmost, rightmost] = std::ranges::minmax(picture, {}, &Vector2::x);
    const float bottom = std::ranges::max(picture, {}, &Vector2::y).y;
    const float width = rightmost.x - leftmost.x;
    if (width == 0)
        return false;
    for (int k = 0; k < FacePoints; ++k) {
        points_[k]->GetTransform().localPosition = Vector3{picture[k].x - leftmost.x, bottom - picture[k].y} / width;
        points_[k]->tint = ColorOf(miensoData->confidence[k]);
    }
    return true;
}

void MiensoShowPoints::DrawLines()
{
    const LineTable& ends = only30Points ? linesPt30Set : lines;
    const auto& confidence = miensoData->confidence;
    for (int i = 0; i < LineCount; ++i) {
        LineRenderer& line = *lineRenderers_[i];
        line.SetEnabled(ends[i] != None && showLines && lineMaterial);
        if (!line.IsEnabled())
            continue;
        const int start = LineStart(i);
        line.width = lineWidth;
        line.tint = ColorOf(0.5F + (confidence[start] - 0.5F) * Clamp01(confidence[ends[i]]));
        line.start = points_[start]->GetTransform().Position();
        line.end = points_[ends[i]]->GetTransform().Position();
    }
}

} // namespace velmo
