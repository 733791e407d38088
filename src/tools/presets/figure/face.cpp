/*
 * Builds the skin of the head, eyes, brows and mouth for any pose. The skin is a grid over the
 * left half of the head with a square hole, which AddLids closes with rings down to the lids. The
 * right half is built the same way from the right eye's pose and then mirrored. Poses move
 * vertices but never add, drop or reorder them, since morphs pair them by index.
 */
#include "tools/presets/figure/face.h"

#include "tools/presets/figure/complexion.h"
#include "tools/presets/modelling/curve.h"

namespace velmo::presets {

namespace {

// The grid of the head's left half, finest where the face is.
constexpr std::array Azimuths{0.F,  3.5F, 7.5F, 15.F, 22.F,  29.5F, 37.F, 44.5F,
                              53.F, 64.F, 77.F, 90.F, 112.F, 145.F, 180.F};
constexpr std::array Heights{ChinHeight, -0.1228F, -0.119F, -0.112F, -0.103F, -0.093F, -0.083F,
                             -0.073F,    -0.064F,  -0.056F, -0.047F, -0.036F, -0.023F, -0.012F,
                             0.F,        0.012F,   0.028F,  0.048F,  0.072F,  0.1F,    CrownHeight};
constexpr int Columns = Azimuths.size();
constexpr int Rows = Heights.size();

// A square of the grid's cells is left out, and rings that close in on the eye take its place.
constexpr int EyeColumn = 2;
// Both numbers are indices into the tables above: the hole spans azimuths 7.5 to 53 and heights
// -0.056 to 0.012. A new entry in front of it would shift it.
constexpr int EyeRow = 9;
constexpr int EyeCells = 6;
constexpr int RingSize = 4 * EyeCells;

/// The share of the lower lip's drop that the chin follows.
constexpr float JawShare = 0.35F;

bool IsEyeCell(int column, int row)
{
    return column >= EyeColumn && column < EyeColumn + EyeCells && row >= EyeRow && row < EyeRow + EyeCells;
}

/// The grid's vertices round the left-out square, from the inner corner of the eye over the top.
std::vector<int> EyeBorder()
{
    // The walk goes up, outward, down and back from the lower inner corner, and each side leaves
    // its last vertex to the next, which gives 24. Rotating by 3 starts the ring halfway up the
    // inner side, level with the corner of the eye.
    std::vector<int> border;
    int index = EyeRow * Columns + EyeColumn;
    for (const int step : {Columns, 1, -Columns, -1}) {
        for (int cell = 0; cell < EyeCells; ++cell, index += step)
            border.push_back(index);
    }
    std::ranges::rotate(border, border.begin() + EyeCells / 2);
    return border;
}

void DropJaw(Mesh& mesh, const MouthPose& pose)
{
    // The edges run downward, so nothing above the nose moves and the chin moves most. For "A" the
    // chin falls 0.35 * 0.017, about 6 mm.
    for (Vertex& vertex : mesh.vertices)
        vertex.position.y -= JawShare * pose.lower * SmoothStep(NoseHeight, ChinHeight, vertex.position.y);
}

} // namespace

Face::Face(const Character& character, const Mesh& hair, Atlas& atlas)
    : head_(character.face)
    , complexion_(PaintComplexion(character.face, hair, atlas))
    , eye_(character, atlas)
    , mouth_(character.face, atlas)
{
}

void Face::AddLids(Mesh& half, const EyePose& pose) const
{
    constexpr float lowerLidDepth = 0.0015F;
    const std::vector<int> border = EyeBorder();
    const int first = static_cast<int>(half.vertices.size());
    for (int i = 0; i < RingSize; ++i) {
        // `turn` goes from 0 at the nose to 1 at the temple over the upper lid, then to 2 along
        // the lower one. Step 18 gives 1.5, the middle of the lower lid.
        const float turn = 2 * static_cast<float>(i) / RingSize;
        const bool upper = turn <= 1;
        const Vector2 rim = upper ? eye_.UpperLid(pose, turn) : eye_.LowerLid(pose, 2 - turn);
        // This is a copy, because the push_back calls below may move the vertices in memory.
        const Vector3 outer = half.vertices[border[i]].position;
        half.vertices.push_back({head_.OnFace(Lerp(rim, {outer.x, outer.y}, upper ? 0.45F : 0.6F))});
        half.vertices.push_back({head_.OnFace(rim, upper ? 0 : -lowerLidDepth)});

        const int next = (i + 1) % RingSize;
        half.AddQuad(border[i], first + 2 * i, first + 2 * next, border[next]);
        half.AddQuad(first + 2 * i, first + 2 * i + 1, first + 2 * next + 1, first + 2 * next);
    }
}

Mesh Face::HalfOfSkin(const EyePose& pose) const
{
    Mesh half;
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < Columns; ++column) {
            // Vertices inside the hole are kept though no cell uses them, so that row * Columns +
            // column stays valid.
            half.vertices.push_back({head_.Around(Azimuths[column], Heights[row])});
            const int here = row * Columns + column;
            if (row + 1 < Rows && column + 1 < Columns && !IsEyeCell(column, row))
                half.AddQuad(here, here + 1, here + Columns + 1, here + Columns);
        }
    }
    AddLids(half, pose);
    return half;
}

Mesh Face::Skin(const FacePose& pose) const
{
    Mesh skin = HalfOfSkin(pose.leftEye);
    skin.Append(Mirrored(HalfOfSkin(pose.rightEye)));
    // Normals and texture points come from position alone, so the doubled vertices where the
    // halves meet agree and show no seam.
    for (Vertex& vertex : skin.vertices) {
        // Lit as one smooth egg that leans toward the light, a face gets no hard shadows that would age it.
        vertex.normal = Normalized(Scale(vertex.position, {0.8F, 0.6F, 1}) + Vector3{0, 0.01F, 0.03F});
        vertex.uv = complexion_.Uv({vertex.position.x, vertex.position.y});
    }
    DropJaw(skin, pose.mouth);
    return skin;
}

Mesh Face::EyeAndBrow(const FacePose& pose, bool right) const
{
    const EyePose& eye = right ? pose.rightEye : pose.leftEye;
    Mesh mesh = eye_.Socket(eye);
    // Mirroring turns the gaze round again, so a look of 0.007 to the left goes in as -0.007 for
    // the right eye.
    mesh.Append(eye_.Iris(eye, {right ? -pose.gaze.x : pose.gaze.x, pose.gaze.y}, right));
    mesh.Append(eye_.Brow(pose.innerBrow, pose.outerBrow));
    return right ? Mirrored(mesh) : mesh;
}

Mesh Face::Features(const FacePose& pose) const
{
    Mesh features = mouth_.Build(pose.mouth);
    // The jaw drops before the eyes are appended, so it carries the mouth along and leaves them
    // alone.
    DropJaw(features, pose.mouth);
    features.Append(EyeAndBrow(pose, false));
    features.Append(EyeAndBrow(pose, true));
    return features;
}

} // namespace velmo::presets
