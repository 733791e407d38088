/*
 * Builds an `AvatarModel` from the bytes of a VRM file and shares loaded models across the
 * process. `LoadVrm` looks in its cache and otherwise goes through `ReadVrm` to `ReadModel`, which
 * fills one model step by step. The order of the steps matters: materials need the textures,
 * meshes need the materials, and skins, humanoid bones and clips check their indices against the
 * nodes and meshes already in the model. A `FormatError` or JSON error from any step leaves
 * `ReadVrm` as a `FileError` carrying the path.
 */
#include "platform/avatar/vrm/vrm_reader.h"

#include "platform/avatar/vrm/materials.h"
#include "platform/avatar/vrm/meshes.h"
#include "platform/base/format.h"

#include <map>
#include <mutex>
#include <set>

namespace velmo {

namespace {

using namespace vrm;

constexpr std::size_t MaxFileSize = 256 << 20;
constexpr std::size_t MaxNodes = 16384;
// Bounds the recursion of `CountNodes`. A chain of 256 nodes passes; one of 257 throws.
constexpr int MaxDepth = 256;

/// Takes a column-major glTF matrix into the scene's frame.
Affine ToAffine(std::span<const float> matrix)
{
    const auto column = [&](std::size_t i) { return ToSceneFrame(matrix.subspan(4 * i)); };
    // Both the components and the axes change frame, so the z column is negated once more. The
    // identity shows why: its z column (0, 0, 1) becomes (0, 0, -1) in `ToSceneFrame`, and the
    // second minus restores it.
    return {column(0), column(1), -column(2), column(3)};
}

void ReadPlacement(const Json& source, AvatarModel::Node& node)
{
    if (!Member(source, "matrix").empty()) {
        const Affine matrix = ToAffine(NumbersOr<16>(source, "matrix", {}));
        node.position = matrix.origin;
        node.rotation = Quaternion::LookRotation(matrix.z, matrix.y);
        // A rotation cannot hold a mirroring. `LookRotation` derives its x axis from y and z, so
        // for a mirrored matrix that axis points against `matrix.x`, and the negative x scale
        // turns it back.
        node.scale = {matrix.Mirrors() ? -Length(matrix.x) : Length(matrix.x), Length(matrix.y), Length(matrix.z)};
        return;
    }
    const auto rotation = NumbersOr<4>(source, "rotation", {0, 0, 0, 1});
    const auto scale = NumbersOr<3>(source, "scale", {1, 1, 1});
    node.position = ToSceneFrame(NumbersOr<3>(source, "translation", {}));
    // Mirroring z reverses turns about x and y but keeps those about z, hence the two signs. Scale
    // has no direction and stays as it is.
    node.rotation = Normalized(Quaternion{-rotation[0], -rotation[1], rotation[2], rotation[3]});
    node.scale = {scale[0], scale[1], scale[2]};
}

// Counts the nodes in the trees below `tops`. Relies on `ReadNodes` having refused second parents,
// so that no node is counted twice.
std::size_t CountNodes(const AvatarModel& model, const std::vector<std::size_t>& tops, int depth)
{
    if (depth > MaxDepth)
        throw FormatError("its nodes are nested too deeply");
    std::size_t count = tops.size();
    for (const std::size_t node : tops)
        count += CountNodes(model, model.nodes[node].children, depth + 1);
    return count;
}

void ReadNodes(const GltfFile& file, AvatarModel& model)
{
    const Json& nodes = file.List("nodes");
    if (nodes.size() > MaxNodes)
        throw FormatError("it has too many nodes");
    std::vector<bool> hasParent(nodes.size());
    for (const Json& source : nodes) {
        AvatarModel::Node& node = model.nodes.emplace_back();
        node.name = MemberOr<std::string>(source, "name", "");
        ReadPlacement(source, node);
        node.mesh = OptionalIndex(source, "mesh", file.List("meshes").size());
        node.skin = OptionalIndex(source, "skin", file.List("skins").size());
        for (const Json& child : Member(source, "children")) {
            node.children.push_back(CheckedIndex(child, nodes.size(), "children"));
            // Also catches a child that is listed twice by the same node.
            if (hasParent[node.children.back()])
                throw FormatError("a node has two parents");
            hasParent[node.children.back()] = true;
        }
    }
    for (std::size_t node = 0; node < nodes.size(); ++node) {
        if (!hasParent[node])
            model.roots.push_back(node);
    }
    // With one parent at most, a node in a loop has its parent in that loop too, so no root leads
    // to it and the count falls short. If node 0 stands alone while 1 and 2 are each other's
    // children, the count is 1 instead of 3.
    if (CountNodes(model, model.roots, 0) != nodes.size())
        throw FormatError("its nodes form a loop");
}

void ReadSkins(GltfFile& file, AvatarModel& model)
{
    for (const Json& source : file.List("skins")) {
        const Table bindPoses = file.Read(source, "inverseBindMatrices", 16);
        if (bindPoses.Rows() != 0 && bindPoses.Rows() < Member(source, "joints").size())
            throw FormatError("a skin has more joints than bind poses");
        auto& skin = model.skins.emplace_back();
        for (const Json& joint : Member(source, "joints")) {
            // `skin.size()` is read before the push, so it is the row of the joint being added.
            // Without bind poses each joint gets a default `Affine`.
            skin.push_back({CheckedIndex(joint, model.nodes.size(), "joints"),
                            bindPoses.Rows() != 0 ? ToAffine(bindPoses.Row(skin.size())) : Affine{}});
        }
    }
}

void CheckMeshNodes(GltfFile& file, const AvatarModel& model)
{
    for (const AvatarModel::Node& node : model.nodes) {
        if (!node.mesh)
            continue;
        const Mesh& mesh = *model.meshes[*node.mesh];
        const std::size_t boneCount = node.skin ? model.skins[*node.skin].size() : 0;
        // Charged for each node that shows a mesh, not once per mesh: a small file can have
        // thousands of nodes share one large mesh.
        file.Charge(mesh.vertices.size() * sizeof(Vertex) + mesh.indices.size() + boneCount * sizeof(Affine)
                    + mesh.submeshes.size() * sizeof(Submesh) + mesh.morphTargets.size() * sizeof(float));
        const auto beyondSkin = [&](const Influences& vertex) { return std::ranges::max(vertex.joints) > boneCount; };
        if (node.skin && std::ranges::any_of(mesh.influences, beyondSkin))
            throw FormatError("a vertex hangs on a joint that its skin lacks");
    }
}

void ReadHumanoid(const Json& vrm, AvatarModel& model)
{
    for (const Json& source : Member(Member(vrm, "humanoid"), "humanBones")) {
        const auto node = OptionalIndex(source, "node", model.nodes.size());
        // Entries with an unknown bone name are passed over. If a bone is listed twice, the last
        // entry wins, even when it has no node.
        if (const auto bone = HumanBoneFromName(MemberOr<std::string>(source, "bone", "")))
            model.humanBones[static_cast<std::size_t>(*bone)] = node;
    }
    for (const HumanBone bone : {HumanBone::Hips, HumanBone::Head}) {
        if (!model.humanBones[static_cast<std::size_t>(bone)])
            throw FormatError("its humanoid lacks the hips or the head");
    }
    model.looksWithBones = Member(Member(vrm, "firstPerson"), "lookAtTypeName") != "BlendShape";
}

// A clip may also change material values; those bindings are not followed.
void ReadClips(const Json& vrm, AvatarModel& model)
{
    std::set<BlendShapeKey> keys;
    for (const Json& source : Member(Member(vrm, "blendShapeMaster"), "blendShapeGroups")) {
        BlendShapeClip clip{BlendShapePresetFromName(MemberOr<std::string>(source, "presetName", ""))};
        // Clips without a known preset are told apart by their own name.
        if (clip.key.Preset() == BlendShapePreset::Unknown)
            clip.key = BlendShapeKey::Custom(MemberOr<std::string>(source, "name", ""));
        clip.isBinary = MemberOr(source, "isBinary", false);
        for (const Json& binding : Member(source, "binds")) {
            const auto mesh = OptionalIndex(binding, "mesh", model.meshes.size());
            // The target index is checked against the morph targets of this very mesh, so it means
            // nothing without one. A binding that lacks either is skipped and the rest of the clip
            // is kept.
            const auto target =
                mesh ? OptionalIndex(binding, "index", model.meshes[*mesh]->morphTargets.size()) : std::nullopt;
            if (target)
                clip.bindings.push_back({*mesh, *target, std::clamp(NumberOr(binding, "weight", 100), 0.0F, 100.0F)});
        }
        // The first clip with a given key wins; later ones are dropped.
        if (keys.insert(clip.key).second)
            model.clips.push_back(std::move(clip));
    }
}

AvatarModel ReadModel(GltfFile file, const Path& path)
{
    const Json& extensions = file.List("extensions");
    const Json& vrm = Member(extensions, "VRM");
    if (!vrm.is_object())
        throw FormatError(extensions.contains("VRMC_vrm") ? "it is a VRM 1.0 file; export it as VRM 0.x"
                                                          : "it is a glTF file without VRM data");

    AvatarModel model;
    const Textures textures = ReadTextures(file, path.string());
    const std::vector<Material> materials = ReadMaterials(file, textures);
    for (const Json& mesh : file.List("meshes"))
        model.meshes.push_back(std::make_shared<const Mesh>(ReadMesh(file, mesh, materials)));
    ReadNodes(file, model);
    ReadSkins(file, model);
    CheckMeshNodes(file, model);
    ReadHumanoid(vrm, model);
    ReadClips(vrm, model);

    const Json& meta = Member(vrm, "meta");
    model.title = MemberOr<std::string>(meta, "title", "");
    if (const auto thumbnail = OptionalIndex(meta, "texture", textures.size()))
        model.thumbnail = textures[*thumbnail]->file;
    return model;
}

} // namespace

AvatarModel ReadVrm(ByteView file, const Path& path)
{
    try {
        return ReadModel(GltfFile(file), path);
    } catch (const FormatError& error) {
        throw FileError(path, error.what());
    } catch (const Json::exception& error) {
        throw FileError(path, Format("it is damaged: {}", error.what()));
    }
}

std::shared_ptr<const AvatarModel> LoadVrm(const Path& path)
{
    struct Loaded {
        std::filesystem::file_time_type written;
        std::weak_ptr<const AvatarModel> model;
    };
    static std::mutex mutex;
    static std::map<Path, Loaded> loaded;

    // Held while the file is read, so threads that ask for the same file at once share one
    // reading. Loads of other files wait as well.
    const std::scoped_lock lock(mutex);
    std::error_code reportedByReadFile;
    // Taken before the file is read: if the file changes meanwhile, the stored time is the older
    // one and the next call reads it again.
    const auto written = std::filesystem::last_write_time(path, reportedByReadFile);
    Loaded& entry = loaded[path];
    auto model = entry.model.lock();
    // The cache holds weak pointers, so a model lives only as long as its users. If reading
    // throws, the entry stays as it was and the next call tries again.
    if (!model || entry.written != written) {
        model = std::make_shared<const AvatarModel>(ReadVrm(ReadFile(path, MaxFileSize), path));
        entry = {written, model};
    }
    return model;
}

} // namespace velmo
