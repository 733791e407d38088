/*
 * Turns a figure into the bytes of a VRM 0 file, which is binary glTF with an extra "VRM"
 * extension. `WriteVrm` drives the helpers, and each adds its share to the one `GltfBuilder`
 * document. Much of the file refers to other parts by number, and several of those numbers are
 * assumed rather than passed on: the atlas is texture 0, the face is mesh 0, the skin is 0 and a
 * bone's number is its node's. The order of calls in `WriteVrm` is what makes them true.
 */
#include "tools/presets/vrm_writer.h"

#include "tools/presets/figure/eye.h"
#include "tools/presets/gltf_builder.h"

namespace velmo::presets {

namespace {

using nlohmann::json;
using Use = GltfBuilder::Use;

// Both numbers hold only while `WriteVrm` adds the atlas before the thumbnail and the face before
// the body.
constexpr int AtlasTexture = 0;
constexpr int FaceMesh = 0;

/// A figure is modelled facing +z; in the file it faces -z.
Vector3 Turned(Vector3 v)
{
    // A half turn about the y axis, not a mirroring, so triangles keep their winding and need no
    // reordering. It serves positions, normals and morph offsets alike.
    return {-v.x, v.y, -v.z};
}

json& Vrm(GltfBuilder& gltf)
{
    // Indexing creates missing objects, so the helpers can write here in whatever order they run.
    return gltf.document["extensions"]["VRM"];
}

/// The joints are the first nodes, so a bone's number is its node's.
void AddSkeleton(GltfBuilder& gltf, const Skeleton& skeleton)
{
    json nodes;
    std::vector<float> inverseBinds;
    for (const Joint& joint : skeleton.Joints()) {
        const bool root = nodes.empty();
        // A node's translation is relative to its parent: the spine at 0.9 over hips at 0.8 is
        // written as 0.1. The hips are their own parent, so the difference would be zero and they
        // take their full position.
        const Vector3 offset = Turned(root ? joint.position : joint.position - skeleton.At(joint.parent));
        const int node = gltf.Add("nodes", {{"name", joint.name}, {"translation", {offset.x, offset.y, offset.z}}});
        // The parent's node already exists, because parents come before their children in `Bone`.
        if (!root)
            gltf.document["nodes"][static_cast<std::size_t>(joint.parent)]["children"].push_back(node);
        nodes.push_back(node);
        Vrm(gltf)["humanoid"]["humanBones"].push_back(
            {{"bone", joint.name}, {"node", node}, {"useDefaultValues", true}});
        const Vector3 back = -Turned(joint.position);
        // The nodes have no rotation or scale, so the inverse of a joint's transform is simply the
        // way back to the origin. glTF stores matrices by column, which puts the translation in
        // the last four numbers.
        inverseBinds.insert(inverseBinds.end(), {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, back.x, back.y, back.z, 1});
    }
    const int matrices = gltf.AddAccessor(inverseBinds, "MAT4", 16, Use::Other);
    // The enum turns into its number in JSON, so `Bone::Hips` is written as node 0. The joints are
    // listed in bone order, which lets vertices name a bone by its number.
    gltf.Add("skins", {{"joints", nodes}, {"skeleton", Bone::Hips}, {"inverseBindMatrices", matrices}});
    gltf.document["scene"] = gltf.Add("scenes", {{"nodes", json::array({Bone::Hips})}});
}

int AddMaterial(GltfBuilder& gltf, const Material& material)
{
    constexpr int opaqueQueue = 2000;
    constexpr int cullNone = 0;
    constexpr int cullBack = 2;
    const Color shade = material.shade;
    // The entries here are matched to glTF's "materials" by position, so each call adds exactly
    // one to both lists. MToon is fully lit at the blend from 1 to the shift by the toony value,
    // and the quotient solves that for `ShadeEnd`: a start of 0 and an end of 0.25 would give
    // 0.75.
    Vrm(gltf)["materialProperties"].push_back({
        {"name", material.name},
        {"shader", "VRM/MToon"},
        {"renderQueue", opaqueQueue},
        {"floatProperties",
         {{"_BlendMode", 0},
          {"_CullMode", material.doubleSided ? cullNone : cullBack},
          {"_ZWrite", 1},
          {"_OutlineWidthMode", 0},
          {"_ShadeShift", ShadeStart},
          {"_ShadeToony", (1 - ShadeEnd) / (1 - ShadeStart)}}},
        {"vectorProperties", {{"_Color", {1, 1, 1, 1}}, {"_ShadeColor", {shade.r, shade.g, shade.b, 1}}}},
        {"textureProperties", {{"_MainTex", AtlasTexture}, {"_ShadeTexture", AtlasTexture}}},
        {"keywordMap", json::object()},
        {"tagMap", {{"RenderType", "Opaque"}}},
    });
    // For readers that do not know the VRM extension. The metallic factor is written out because
    // glTF takes 1 when it is left out.
    const json surface{{"baseColorTexture", {{"index", AtlasTexture}}}, {"metallicFactor", 0}};
    return gltf.Add(
        "materials",
        {{"name", material.name}, {"doubleSided", material.doubleSided}, {"pbrMetallicRoughness", surface}});
}

json AddAttributes(GltfBuilder& gltf, const Mesh& mesh)
{
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<float> uvs;
    std::vector<std::uint16_t> joints;
    std::vector<float> weights;
    for (const Vertex& vertex : mesh.vertices) {
        positions.push_back(Turned(vertex.position));
        normals.push_back(Turned(vertex.normal));
        uvs.insert(uvs.end(), {vertex.uv.x, vertex.uv.y});
        // A joint without weight must be written as 0.
        const auto& [first, second, share] = vertex.binding;
        joints.insert(
            joints.end(),
            {static_cast<std::uint16_t>(first), static_cast<std::uint16_t>(share > 0 ? second : Bone{}), 0, 0});
        // The four weights must add up to 1: a share of 0.25 gives 0.75, 0.25, 0, 0.
        weights.insert(weights.end(), {1 - share, share, 0, 0});
    }
    return {{"POSITION", gltf.AddVectors(positions)},
            {"NORMAL", gltf.AddVectors(normals)},
            {"TEXCOORD_0", gltf.AddAccessor(uvs, "VEC2", 2, Use::Vertices)},
            {"JOINTS_0", gltf.AddAccessor(joints, "VEC4", 4, Use::Vertices)},
            {"WEIGHTS_0", gltf.AddAccessor(weights, "VEC4", 4, Use::Vertices)}};
}

json AddPrimitive(GltfBuilder& gltf, const Part& part)
{
    // Indices have sixteen bits and glTF reserves the highest value, so a part can hold at most
    // 65,535 vertices; larger indices would wrap silently.
    std::vector<std::uint16_t> indices;
    for (const auto& triangle : part.mesh.triangles)
        indices.insert(indices.end(), triangle.begin(), triangle.end());
    json primitive{{"attributes", AddAttributes(gltf, part.mesh)},
                   {"indices", gltf.AddAccessor(indices, "SCALAR", 1, Use::Indices)},
                   {"material", AddMaterial(gltf, part.material)}};
    // Taken by value, so turning the moves in place leaves the figure as it was. The targets keep
    // the order of `morphs`, on which `AddClips` relies. glTF wants the same number of targets on
    // all primitives of a mesh, so the parts of the face must agree in theirs.
    for (std::vector<Vector3> moves : part.morphs) {
        std::ranges::transform(moves, moves.begin(), Turned);
        primitive["targets"].push_back({{"POSITION", gltf.AddSparseVectors(moves)}});
    }
    return primitive;
}

void AddMesh(GltfBuilder& gltf, const char* name, const std::vector<Part>& parts)
{
    json primitives;
    for (const Part& part : parts)
        primitives.push_back(AddPrimitive(gltf, part));
    const int mesh = gltf.Add("meshes", {{"name", name}, {"primitives", primitives}});
    const int node = gltf.Add("nodes", {{"name", name}, {"mesh", mesh}, {"skin", 0}});
    // The node stands beside the hips in the scene that `AddSkeleton` made, so the skeleton must
    // be added first; that also keeps mesh nodes from taking the bones' numbers.
    gltf.document["scenes"][0]["nodes"].push_back(node);
}

void AddClips(GltfBuilder& gltf)
{
    constexpr int fullWeight = 100;
    json& names = gltf.document["meshes"][FaceMesh]["extras"]["targetNames"];
    for (const Expression& expression : Expressions()) {
        // The count of names so far is the index of this expression's morph target: 0 for the
        // first, 1 for the second. `Expressions()` must therefore list them in the order of each
        // part's `morphs`, as the portrait also assumes.
        const json bind{{"mesh", FaceMesh}, {"index", names.size()}, {"weight", fullWeight}};
        Vrm(gltf)["blendShapeMaster"]["blendShapeGroups"].push_back({{"name", expression.name},
                                                                     {"presetName", expression.preset},
                                                                     {"binds", json::array({bind})},
                                                                     {"materialValues", json::array()},
                                                                     {"isBinary", false}});
        names.push_back(expression.name);
    }
}

json FirstPerson(const Skeleton& skeleton)
{
    constexpr float widestGaze = 30;
    const auto range = [&](float degrees) {
        // The curve is a straight line from 0 to 1, so a gaze 15 degrees off, half of
        // `widestGaze`, turns the eye by half of `degrees`.
        return json{{"curve", {0, 0, 0, 1, 1, 1, 1, 0}}, {"xRange", widestGaze}, {"yRange", degrees}};
    };
    // Only y and z of the left eye are used; with x at 0 the point lies midway between the eyes.
    const Vector3 eyes = skeleton.At(Bone::LeftEye) - skeleton.At(Bone::Head);
    return {{"firstPersonBone", Bone::Head},
            {"firstPersonBoneOffset", {{"x", 0}, {"y", eyes.y}, {"z", eyes.z}}},
            {"meshAnnotations", json::array()},
            {"lookAtTypeName", "Bone"},
            {"lookAtHorizontalInner", range(Eye::SidewaysRange)},
            {"lookAtHorizontalOuter", range(Eye::SidewaysRange)},
            {"lookAtVerticalDown", range(Eye::VerticalRange)},
            {"lookAtVerticalUp", range(Eye::VerticalRange)}};
}

json Meta(const std::string& title, int thumbnail)
{
    // "Ussage" is the format's own spelling.
    return {{"title", title},
            {"version", "1"},
            {"author", "Velmo"},
            {"texture", thumbnail},
            {"allowedUserName", "Everyone"},
            {"violentUssageName", "Disallow"},
            {"sexualUssageName", "Disallow"},
            {"commercialUssageName", "Allow"},
            {"licenseName", "CC_BY"}};
}

} // namespace

Bytes WriteVrm(const Figure& figure, const std::string& title, const Picture& thumbnail)
{
    GltfBuilder gltf;
    gltf.Add("extensionsUsed", "VRM");
    gltf.AddTexture("Atlas", EncodePng(figure.texture));
    const int portrait = gltf.AddTexture("Thumbnail", EncodePng(thumbnail));
    AddSkeleton(gltf, figure.skeleton);
    AddMesh(gltf, "Face", figure.face);
    AddMesh(gltf, "Body", figure.body);
    AddClips(gltf);
    // `update` replaces just the keys named here, so the humanoid, the materials and the clips
    // that the helpers have already written stay in place.
    Vrm(gltf).update({{"specVersion", "0.0"},
                      {"exporterVersion", "velmo-tools"},
                      {"meta", Meta(title, portrait)},
                      {"firstPerson", FirstPerson(figure.skeleton)},
                      {"secondaryAnimation", {{"boneGroups", json::array()}, {"colliderGroups", json::array()}}}});
    return gltf.Finish();
}

} // namespace velmo::presets
