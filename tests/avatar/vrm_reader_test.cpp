/*
 * Feeds ReadVrm a tiny model built in memory and checks the AvatarModel that comes out, or the
 * FileError that is thrown. Most tests alter the JSON description with Changed or by hand and pack
 * it with the same binary part through MakeFile, so a difference in the result comes from the
 * description alone. The last tests are broad sweeps over truncated files and odd values, where
 * the reader may refuse a file but must not fail in another way.
 */
#include "platform/avatar/vrm/vrm_reader.h"
#include "test_avatar/near.h"
#include "test_avatar/tiny_vrm.h"

#include <nlohmann/json.hpp>

namespace velmo {
namespace {

using nlohmann::json;
using test::IsAt;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

Bytes MakeFile(const json& description)
{
    return test::MakeGlb(description.dump(), test::TinyVrmBinary());
}

// Starts from a fresh description on each call, so changes don't pile up. A path that is not there
// yet is created, and an empty pointer replaces the whole document.
json Changed(const std::string& pointer, const json& value)
{
    json description = json::parse(test::TinyVrmDescription);
    description[json::json_pointer(pointer)] = value;
    return description;
}

// The order of members matters: the model is read from the file, and the mesh is a reference into
// the model. If reading throws, each test of the fixture fails before its body.
struct VrmReaderTest : testing::Test {
    const Bytes file = MakeFile(json::parse(test::TinyVrmDescription));
    const AvatarModel model = ReadVrm(file, "tiny.vrm");
    const Mesh& mesh = *model.meshes.at(0);
};

// Going from glTF's right-handed frame to the scene's mirrors an axis, which reverses a turn about
// y. Positions, rotations, vertices and normals have to be converted alike, or the skin would part
// from its bones.
TEST_F(VrmReaderTest, TurnsNodesAndVerticesIntoTheScenesFrame)
{
    EXPECT_THAT(model.nodes[0].position, IsAt(0, 1, -0.25));
    // In the file the turn takes +x to -z.
    EXPECT_THAT(model.nodes[0].rotation * RightAxis, IsAt(0, 0, 1));
    EXPECT_THAT(model.nodes[1].position, IsAt(0, 0.5, 0.5));
    EXPECT_THAT(model.nodes[1].scale, IsAt(2, 2, 2));
    EXPECT_THAT(model.nodes[1].rotation * ForwardAxis, IsAt(0, 0, 1));
    EXPECT_THAT(mesh.vertices[1].position, IsAt(1, 0, -1));
    EXPECT_THAT(Normalized(mesh.vertices[1].normal), IsAt(0, 0, -1));
}

TEST_F(VrmReaderTest, ReadsSkinsMorphTargetsAndClips)
{
    ASSERT_EQ(mesh.vertices.size(), 3U);
    EXPECT_EQ(mesh.submeshes.size(), 2U);
    EXPECT_THAT(mesh.influences[0].joints, testing::ElementsAre(2, 1, 0, 0));
    EXPECT_FLOAT_EQ(mesh.influences[0].weights[0], 0.75F);
    EXPECT_EQ(mesh.influences[2].joints[0], 0) << "a vertex without weights follows the mesh's object";

    const MorphTarget& smile = mesh.morphTargets.at(0);
    EXPECT_EQ(smile.name, "smile");
    // One offset for a mesh of three vertices: those that the target does not move are left out,
    // so each offset has to name its vertex.
    ASSERT_EQ(smile.offsets.size(), 1U);
    EXPECT_EQ(smile.offsets[0].vertex, 2U);
    EXPECT_THAT(smile.offsets[0].change.position, IsAt(0, 0, -1));

    EXPECT_EQ(model.clips.at(0).key, BlendShapePreset::Blink_L);
    EXPECT_EQ(model.clips.at(0).bindings.at(0).weight, 60);
    EXPECT_EQ(model.clips.at(1).key, BlendShapeKey::Custom("Surprised"));
    EXPECT_EQ(model.thumbnail->size(), 16U);
}

TEST_F(VrmReaderTest, ReadsPlainAndToonMaterials)
{
    const Material& plain = mesh.submeshes[0].material;
    EXPECT_NEAR(plain.lit.color.r, 0.5, 0.001);
    EXPECT_EQ(plain.alpha, Material::Alpha::Cutout);
    EXPECT_EQ(plain.cull, Material::Cull::None);

    const Material& toon = mesh.submeshes[1].material;
    EXPECT_EQ(toon.shade.color, (Color{0.5F, 0.25F, 0, 1}));
    EXPECT_TRUE(toon.lit.texture);
    EXPECT_EQ(toon.alpha, Material::Alpha::Blend);
    // Writing depth is a flag beside the alpha mode, so this material is both blended and
    // depth-writing.
    EXPECT_TRUE(toon.blendWritesDepth);
    EXPECT_EQ(toon.cull, Material::Cull::Front);
}

TEST_F(VrmReaderTest, LightsAMaterialThatLeavesItsShadingToGltfAsItsFactorsSay)
{
    // The first material names only its colour, so it is as rough and metallic as glTF's defaults.
    for (const auto& [metallic, roughness] : {std::pair{-1.0F, -1.0F}, {0, 1}, {1, 0.2F}}) {
        json description = json::parse(test::TinyVrmDescription);
        json& surface = description["materials"][0]["pbrMetallicRoughness"];
        // A factor of -1 marks the case where the file gives neither factor; glTF's default of 1
        // for both is then expected below.
        if (metallic >= 0)
            surface.update({{"metallicFactor", metallic}, {"roughnessFactor", roughness}});
        const auto avatar = ReadVrm(MakeFile(description), "tiny.vrm");
        const Material& read = avatar.meshes.at(0)->submeshes[0].material;
        Material expected;
        // The expected shading comes from the same function the reader should use, given the
        // factors outright. It starts from the lit colour just read, so a wrong colour would
        // cancel out; that is why the colour is checked against 0.5 separately.
        expected.SetPhysicalPaint(read.lit, metallic >= 0 ? metallic : 1, metallic >= 0 ? roughness : 1);
        EXPECT_NEAR(read.lit.color.r, 0.5, 0.001) << metallic;
        EXPECT_EQ(read.shade.color, expected.shade.color) << metallic;
        EXPECT_EQ(std::pair(read.shadeEnd, read.litStart), std::pair(expected.shadeEnd, expected.litStart)) << metallic;
    }
}

TEST_F(VrmReaderTest, ReadsTheLowestNormalizedIntegerAsMinusOne)
{
    // Bytes 9 and 10 of each vertex are the upper half of 1.0F, 0 and 0x80.
    json description = Changed("/meshes/0/primitives/0/attributes/TEXCOORD_0", 5);
    // The attribute above points at accessor 5, which exists only once this is appended, so the
    // tiny description must have exactly five accessors. Type 5120 is a signed byte: 0x80 is -128,
    // and -128 / 127 = -1.008 has to be cut to -1.
    description["accessors"].push_back({{"bufferView", 0},
                                        {"byteOffset", 9},
                                        {"componentType", 5120},
                                        {"normalized", true},
                                        {"count", 3},
                                        {"type", "VEC2"}});
    const AvatarModel read = ReadVrm(MakeFile(description), "tiny.vrm");
    for (const VertexPaint& paint : std::span(read.meshes.at(0)->paints).first(3))
        EXPECT_EQ(paint.uv, (Vector2{0, -1}));
}

TEST_F(VrmReaderTest, RefusesAMeshWhoseMorphWeightsAreRepeatedOnManyNodes)
{
    // Each of 10,000 nodes shows a mesh with 20,000 targets, which makes 200 million weights out
    // of a small file. The limit therefore has to look at the product and not at the two counts
    // one by one.
    json description = Changed("/meshes/0/primitives/0/targets", json(20'000, json::object()));
    description["nodes"].insert(description["nodes"].end(), 10'000, json{{"mesh", 0}});
    EXPECT_THAT([&] { ReadVrm(MakeFile(description), "bad.vrm"); }, ThrowsMessage<FileError>(HasSubstr("too large")));
}

TEST_F(VrmReaderTest, NamesTheFileAndWhatIsWrongWithIt)
{
    // Each row is a place in the description, the value put there and a part of the message it
    // must cause. The value 1e300 is a valid JSON number but too large for a float. The MAT4
    // accessor replaces the whole entry and so names no buffer view: the file's length can't bound
    // its 4,000,000 * 16 numbers, and a separate limit has to.
    const std::tuple<const char*, json, const char*> faults[]{
        {"/extensions", {{"VRMC_vrm", json::object()}}, "VRM 1.0"},
        {"/extensions", json::object(), "without VRM data"},
        {"/nodes/1/children", {0}, "loop"},
        {"/nodes/2/children", {1}, "two parents"},
        {"/nodes/2/mesh", 1, "\"mesh\""},
        {"/nodes/0/translation/0", 1e300, "out of range"},
        {"/skins/0/joints", {0}, "joint"},
        {"/skins/0/joints/1", 3, "\"joints\""},
        {"/accessors/3/byteOffset", 13, "\"indices\""},
        {"/accessors/0/count", 4, "outside"},
        {"/accessors/1/count", 2, "differ in length"},
        {"/accessors/4/sparse/indices/byteOffset", 15, "\"sparse\""},
        {"/accessors/4", {{"count", 4'000'000}, {"type", "MAT4"}}, "too large"},
        {"/bufferViews/1/byteLength", 17, "outside"},
        {"/images/0", {{"uri", "/etc/passwd"}}, "outside the file"},
        {"/extensions/VRM/meta/texture", 1, "\"texture\""},
        {"/extensions/VRM/humanoid/humanBones/1/bone", "neck", "head"},
        {"/extensions/VRM/blendShapeMaster/blendShapeGroups/0/binds/0/index", 1, "\"index\""},
    };
    for (const auto& [pointer, value, cause] : faults) {
        const Bytes damaged = MakeFile(Changed(pointer, value));
        EXPECT_THAT([&] { ReadVrm(damaged, "bad.vrm"); },
                    ThrowsMessage<FileError>(AllOf(HasSubstr("bad.vrm"), HasSubstr(cause))))
            << pointer;
    }
}

TEST_F(VrmReaderTest, RefusesEveryTruncation)
{
    // Starts with an empty file and stops one byte short of the whole one. Each cut is copied to a
    // buffer of its own, so a read past its end can't quietly find the bytes that followed.
    for (std::size_t size = 0; size < file.size(); ++size)
        EXPECT_THROW(ReadVrm(Bytes(file.begin(), file.begin() + size), "cut.vrm"), FileError) << size;
}

TEST_F(VrmReaderTest, AnyValueAnywhereGivesAModelOrAFileError)
{
    const json values[]{nullptr, -2, 5, 1e30, 1ULL << 63, "text", json::array({json::array()}), json::object()};
    // Flattening gives the path of each leaf. It needs a name here because items() only refers to
    // it, and a temporary could be gone while the loop runs.
    const json leaves = json::parse(test::TinyVrmDescription).flatten();
    for (const auto& leaf : leaves.items()) {
        // Both the leaf and the object or array that holds it are replaced. With eight values that
        // makes 16 files for each leaf.
        for (const std::string& pointer : {leaf.key(), leaf.key().substr(0, leaf.key().rfind('/'))}) {
            for (const json& value : values) {
                // A model or a FileError will do. An exception of another type leaves the loop and
                // fails the test.
                try {
                    ReadVrm(MakeFile(Changed(pointer, value)), "odd.vrm");
                } catch (const FileError&) {
                }
            }
        }
    }
}

} // namespace
} // namespace velmo
