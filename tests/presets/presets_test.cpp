/*
 * Loads the avatars and backgrounds from the resource folder and checks what they contain. Face
 * adds the offsets of the chosen clips to the resting vertices; IrisInView turns an eye's vertices
 * about its bone and tests them against the skin triangles with Hides. Visibility is worked out
 * geometrically, straight along z, without rendering. MadeFiles hands the paths to the three tests
 * and checks their number, so that an empty folder cannot pass.
 */
#include "platform/avatar/vrm/vrm_reader.h"
#include "platform/system/picture.h"

#include <set>

#include <gtest/gtest.h>

namespace velmo {
namespace {

using enum BlendShapePreset;
using Keys = std::vector<BlendShapeKey>;

const BlendShapeKey Surprised = BlendShapeKey::Custom("Surprised");
const BlendShapeKey BrowsUp = BlendShapeKey::Custom("Brows up");
const BlendShapeKey BrowsDown = BlendShapeKey::Custom("Brows down");

std::set<Path> MadeFiles(const char* folder)
{
    const std::filesystem::directory_iterator entries(ResourceFolder() / folder);
    std::set<Path> files(begin(entries), end(entries));
    EXPECT_EQ(files.size(), 6U) << folder;
    return files;
}

/// The face's vertices with the clips at full weight.
std::vector<Vector3> Face(const AvatarModel& model, const Keys& keys)
{
    const Mesh& mesh = *model.meshes.front();
    std::vector<Vector3> positions;
    for (const Vertex& vertex : mesh.vertices)
        positions.push_back(vertex.position);
    // Clips add up, as each moves the vertices on from where the ones before left them. Weights
    // are percentages: an offset of 0.02 bound at 50 moves its vertex by 0.01.
    for (const BlendShapeClip& clip : model.clips) {
        if (std::ranges::count(keys, clip.key) == 0)
            continue;
        for (const BlendShapeClip::Binding& binding : clip.bindings) {
            for (const MorphTarget::Offset& offset : mesh.morphTargets[binding.morphTarget].offsets)
                positions[offset.vertex] += offset.change.position * (binding.weight / 100);
        }
    }
    return positions;
}

/// Whether a triangle that faces the viewer hides a point from straight ahead.
bool Hides(Vector3 a, Vector3 b, Vector3 c, Vector3 point)
{
    // Each share is twice the area of the triangle that the point makes with the opposite side,
    // signed by winding. For a (0, 0, 1), b (0, 1, 1), c (1, 0, 1) and the point (0.25, 0.25, 0)
    // they are -0.5, -0.25 and -0.25, so the area is -1.
    const Vector3 shares{Cross(b - point, c - point).z, Cross(c - point, a - point).z, Cross(a - point, b - point).z};
    const float area = shares.x + shares.y + shares.z;
    // A negative area is the winding of a triangle that faces the viewer, who looks from +z. With
    // no positive share, the point lies inside or on an edge. The weighted depth, 1 in the
    // example, then has to be in front of the point's 0.
    return area < 0 && std::max({shares.x, shares.y, shares.z}) <= 0 && Dot(shares, {a.z, b.z, c.z}) / area > point.z;
}

/// The share of an iris's vertices that the skin leaves in view, with the eye bone turned by the Euler angles.
float IrisInView(const AvatarModel& model, HumanBone eye, const Keys& keys, Vector3 gaze = {})
{
    const Mesh& mesh = *model.meshes.front();
    const Submesh& skin = mesh.submeshes.front();
    const std::vector<Vector3> positions = Face(model, keys);
    const std::vector<AvatarModel::Joint>& joints = model.skins.front();
    const auto joint = std::ranges::find(joints, model.humanBones[static_cast<int>(eye)], &AvatarModel::Joint::node);
    // The bind pose leads from the model into the joint's space, so its negated origin is where
    // the bone sits, provided that the bind pose neither turns nor scales.
    const Vector3 pivot = -joint->bindPose.origin;

    float all = 0;
    float seen = 0;
    for (std::size_t vertex = 0; vertex < positions.size(); ++vertex) {
        // Joint numbers in the mesh are one above the index in the skin: an eye at index 4 owns
        // the vertices marked 5.
        if (mesh.influences[vertex].joints[0] != joint - joints.begin() + 1)
            continue;
        const Vector3 point = pivot + Quaternion::FromEuler(gaze) * (positions[vertex] - pivot);
        bool hidden = false;
        for (std::size_t i = skin.firstIndex; i < skin.firstIndex + skin.indexCount && !hidden; i += 3)
            hidden = Hides(positions[mesh.indices[i]], positions[mesh.indices[i + 1]], positions[mesh.indices[i + 2]],
                           point);
        ++all;
        seen += hidden ? 0 : 1;
    }
    // If no vertex belongs to the joint, this is 0 / 0, a NaN, which fails each comparison in the
    // test of the lids.
    return seen / all;
}

TEST(Presets, AvatarsAreLightAndHaveEveryBoneClipAndAThumbnail)
{
    Keys keys{Surprised, BrowsUp, BrowsDown};
    for (int preset = 1; preset < BlendShapePresetCount; ++preset)
        keys.emplace_back(static_cast<BlendShapePreset>(preset));

    std::set<std::string> titles;
    for (const Path& file : MadeFiles("avatars")) {
        SCOPED_TRACE(file);
        const AvatarModel model = ReadVrm(ReadFile(file), file);
        EXPECT_TRUE(titles.insert(model.title).second);
        ASSERT_TRUE(model.thumbnail);
        EXPECT_TRUE(DecodePicture(*model.thumbnail));

        std::size_t triangles = 0;
        for (const auto& mesh : model.meshes)
            triangles += mesh->indices.size() / 3;
        EXPECT_LE(triangles, 8000U);

        for (int index = 0; index <= static_cast<int>(HumanBone::RightHand); ++index) {
            const auto bone = static_cast<HumanBone>(index);
            EXPECT_TRUE(model.humanBones[index] || bone == HumanBone::UpperChest || bone == HumanBone::Jaw) << index;
        }
        // A clip that the model lacks also leaves the face at rest, and so fails here too.
        for (const BlendShapeKey& key : keys)
            EXPECT_FALSE(Face(model, {key}) == Face(model, {})) << key.Name() << " moves nothing";
    }
}

TEST(Presets, ClosedLidsHideTheIrisInEveryExpressionAndWhereverItLooks)
{
    for (const Path& file : MadeFiles("avatars")) {
        SCOPED_TRACE(file);
        const AvatarModel model = ReadVrm(ReadFile(file), file);
        EXPECT_EQ(IrisInView(model, HumanBone::LeftEye, {Blink_L}), 0);
        // The other eye has to stay open, or a clip that shuts both would pass.
        EXPECT_GT(IrisInView(model, HumanBone::RightEye, {Blink_L}), 0.5);
        EXPECT_EQ(IrisInView(model, HumanBone::RightEye, {Blink_R}), 0);
        EXPECT_GT(IrisInView(model, HumanBone::LeftEye, {Blink_R}), 0.5);

        // Joy has to cover the iris even without Blink. The other sets check that an expression or
        // a moved brow does not pull closed lids apart.
        for (const Keys& keys : {Keys{Blink},
                                 {Joy},
                                 {Joy, Blink},
                                 {Surprised, Blink},
                                 {Fun, Blink, A, BrowsUp},
                                 {Angry, Blink, BrowsDown},
                                 {Sorrow, Blink}}) {
            for (const Vector3 gaze : {Vector3{}, {6, 8, 0}, {6, -8, 0}, {-6, 8, 0}, {-6, -8, 0}}) {
                EXPECT_EQ(IrisInView(model, HumanBone::LeftEye, keys, gaze), 0)
                    << keys.front().Name() << ", gaze " << gaze.x << ' ' << gaze.y;
            }
        }
    }
}

TEST(Presets, BackgroundsAreFullSizePictures)
{
    for (const Path& file : MadeFiles("backgrounds")) {
        const std::optional<Picture> picture = DecodePicture(ReadFile(file));
        ASSERT_TRUE(picture) << file;
        EXPECT_EQ(std::pair(picture->width, picture->height), std::pair(1920, 1080)) << file;
    }
}

} // namespace
} // namespace velmo
