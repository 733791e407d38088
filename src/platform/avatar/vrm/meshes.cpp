/*
 * Builds one mesh from a glTF mesh, whose primitives become submeshes over shared vertex and index
 * arrays. For each primitive the reader first adds or finds its vertices and morph targets, then
 * adds its triangles, and names the targets once they exist. Indices in the file count from the
 * primitive's own first vertex, so they are shifted by the start of its range. Vertices, paints
 * and influences grow together and share one numbering. A reader serves for one mesh, as `Read`
 * moves the result out.
 */
#include "platform/avatar/vrm/meshes.h"

#include "platform/avatar/vrm/materials.h"

#include <map>
#include <numeric>

namespace velmo::vrm {

namespace {

using enum GltfFile::NonFinite;

constexpr int TriangleList = 4;
// Joints are stored one higher than in the file, so the highest one accepted, 65534, becomes
// 65535, the most that 16 bits hold.
constexpr std::size_t MaxJoints = std::numeric_limits<std::uint16_t>::max();

/// The vertices that one or more primitives draw from.
struct VertexRange {
    std::size_t first = 0;
    std::size_t count = 0;
    bool hasNormals = false;
};

Influences ReadInfluences(std::span<const float> joints, std::span<const float> weights)
{
    std::array<std::size_t, 4> order{0, 1, 2, 3};
    // Strongest first, so that the loop below can stop at the first weight that is not positive.
    // Weights of 0, 0.6, 0 and 0.2 are taken as 0.6 and 0.2 and become 0.75 and 0.25 after
    // division by 0.8.
    std::ranges::sort(order, std::greater{}, [&](std::size_t i) { return weights[i]; });
    const float total = std::accumulate(order.begin(), order.end(), 0.0F,
                                        [&](float sum, std::size_t i) { return sum + std::max(weights[i], 0.0F); });

    // A joint without weight may hold any number.
    Influences influences;
    for (std::size_t i = 0; i < order.size() && weights[order[i]] > 0; ++i) {
        influences.joints[i] = static_cast<std::uint16_t>(CheckedIndex(joints[order[i]], MaxJoints, "JOINTS_0") + 1);
        influences.weights[i] = weights[order[i]] / total;
    }
    return influences;
}

class MeshReader {
public:
    MeshReader(GltfFile& file, const std::vector<Material>& materials)
        : file_(file)
        , materials_(materials)
    {
    }

    Mesh Read(const Json& source)
    {
        for (const Json& primitive : Member(source, "primitives")) {
            if (primitive.contains("mode") && primitive.at("mode") != TriangleList)
                throw FormatError("a mesh is not a list of triangles");
            AddTriangles(primitive, VerticesOf(primitive));
            NameMorphTargets(primitive);
        }
        // Comes last, so names on the mesh replace those on its primitives.
        NameMorphTargets(source);
        return std::move(mesh_);
    }

private:
    /// Many exporters give every primitive of a mesh the same accessors, which are then read once.
    VertexRange VerticesOf(const Json& primitive)
    {
        const Json& attributes = primitive.at("attributes");
        const Json& targets = Member(primitive, "targets");
        // The key holds accessor numbers in a fixed order, with an empty entry for an absent one,
        // so a primitive without normals is not taken for one without colours.
        std::vector<std::optional<std::size_t>> accessors;
        const auto note = [&](const Json& object, const char* name) {
            accessors.push_back(OptionalIndex(object, name, file_.List("accessors").size()));
        };
        for (const char* name : {"POSITION", "NORMAL", "TEXCOORD_0", "COLOR_0", "JOINTS_0", "WEIGHTS_0"})
            note(attributes, name);
        for (const Json& target : targets)
            note(target, "POSITION");

        const auto [entry, isNew] = ranges_.try_emplace(std::move(accessors));
        if (isNew) {
            entry->second = AddVertices(attributes);
            AddMorphTargets(targets, entry->second);
        }
        return entry->second;
    }

    /// Empty, or one row for each vertex.
    Table ReadPerVertex(const Json& object, const char* name, std::size_t width, std::size_t count,
                        GltfFile::NonFinite nonFinite = Refuse)
    {
        Table table = file_.Read(object, name, width, nonFinite);
        if (table.Rows() != 0 && table.Rows() != count)
            throw FormatError("the attributes of a mesh differ in length");
        return table;
    }

    VertexRange AddVertices(const Json& attributes)
    {
        const Table positions = file_.Read(attributes, "POSITION", 3);
        const std::size_t count = positions.Rows();
        // Normals and texture coordinates that are not finite read as zero. Weights are refused
        // instead, since NaN would leave the sort in `ReadInfluences` without a valid order.
        const Table normals = ReadPerVertex(attributes, "NORMAL", 3, count, ReadAsZero);
        const Table uvs = ReadPerVertex(attributes, "TEXCOORD_0", 2, count, ReadAsZero);
        const Table colors = ReadPerVertex(attributes, "COLOR_0", 3, count);
        const Table joints = ReadPerVertex(attributes, "JOINTS_0", 4, count);
        const Table weights = ReadPerVertex(attributes, "WEIGHTS_0", 4, count);
        file_.Charge(count * (sizeof(Vertex) + sizeof(VertexPaint) + sizeof(Influences)));

        const VertexRange range{mesh_.vertices.size(), count, normals.Rows() != 0};
        for (std::size_t i = 0; i < count; ++i) {
            mesh_.vertices.push_back(
                {ToSceneFrame(positions.Row(i)), range.hasNormals ? ToSceneFrame(normals.Row(i)) : Vector3{}});
            VertexPaint& paint = mesh_.paints.emplace_back();
            if (uvs.Rows() != 0)
                paint.uv = {uvs.Row(i)[0], uvs.Row(i)[1]};
            if (colors.Rows() != 0) {
                const auto color = colors.Row(i);
                // Vertex colours are linear in glTF, and those of three numbers are opaque.
                paint.color = FromLinear(color[0], color[1], color[2], color.size() > 3 ? color[3] : 1);
            }
            const bool skinned = joints.Rows() != 0 && weights.Rows() != 0;
            mesh_.influences.push_back(skinned ? ReadInfluences(joints.Row(i), weights.Row(i)) : Influences{});
        }
        return range;
    }

    void AddMorphTargets(const Json& targets, VertexRange range)
    {
        // Primitives may differ in their number of targets, and targets of the same number share
        // one entry, so the list only grows.
        mesh_.morphTargets.resize(std::max(mesh_.morphTargets.size(), targets.size()));
        for (std::size_t target = 0; target < targets.size(); ++target) {
            const Table positions = ReadPerVertex(targets.at(target), "POSITION", 3, range.count);
            const Table normals = ReadPerVertex(targets.at(target), "NORMAL", 3, range.count, ReadAsZero);
            for (std::size_t i = 0; i < positions.Rows(); ++i) {
                const Vertex change{ToSceneFrame(positions.Row(i)),
                                    normals.Rows() != 0 ? ToSceneFrame(normals.Row(i)) : Vector3{}};
                // Only vertices that change are kept and booked, so a target that moves a few of
                // them stays small.
                if (change.position == Vector3{} && change.normal == Vector3{})
                    continue;
                file_.Charge(sizeof(MorphTarget::Offset));
                mesh_.morphTargets[target].offsets.push_back({static_cast<std::uint32_t>(range.first + i), change});
            }
        }
    }

    /// The names stand on the mesh or on its primitives, by exporter.
    void NameMorphTargets(const Json& holder)
    {
        const Json& names = Member(Member(holder, "extras"), "targetNames");
        // Names beyond the existing targets are ignored, and targets beyond the names keep the
        // name they have.
        for (std::size_t i = 0; i < std::min(names.size(), mesh_.morphTargets.size()); ++i)
            mesh_.morphTargets[i].name = names.at(i).get<std::string>();
    }

    void AddTriangles(const Json& primitive, VertexRange range)
    {
        Table indices = file_.Read(primitive, "indices", 1);
        // Asks for the accessor, not for an empty table: an accessor without rows draws nothing,
        // whereas a primitive without one takes its vertices in order, 0, 1, 2 and so on.
        if (file_.Follow(primitive, "indices", "accessors").is_null()) {
            file_.Charge(range.count * sizeof(float));
            indices.numbers.resize(range.count);
            std::iota(indices.numbers.begin(), indices.numbers.end(), 0.0F);
        }

        // Indices that do not fill a triangle are dropped: 8 / 3 * 3 = 6.
        Submesh submesh{mesh_.indices.size(), indices.numbers.size() / 3 * 3};
        if (const auto material = OptionalIndex(primitive, "material", materials_.size()))
            submesh.material = materials_[*material];
        else
            submesh.material.SetPhysicalPaint({}, 1, 1);
        // An index is checked against the range before the shift, so a primitive cannot reach
        // another range's vertices. With a range that starts at 100, index 5 becomes 105.
        for (std::size_t i = 0; i < submesh.indexCount; ++i)
            mesh_.indices.push_back(
                static_cast<std::uint32_t>(range.first + CheckedIndex(indices.numbers[i], range.count, "indices")));
        // Must follow the loop above, as it reads the indices back from the mesh.
        if (!range.hasNormals)
            AddFaceNormals(submesh);
        mesh_.submeshes.push_back(std::move(submesh));
    }

    void AddFaceNormals(const Submesh& submesh)
    {
        for (std::size_t i = submesh.firstIndex; i < submesh.firstIndex + submesh.indexCount; i += 3) {
            Vertex& a = mesh_.vertices[mesh_.indices[i]];
            Vertex& b = mesh_.vertices[mesh_.indices[i + 1]];
            Vertex& c = mesh_.vertices[mesh_.indices[i + 2]];
            // Edges are brought to length 1 first, so a face's share depends on its angle at `a`
            // and not on its area. Normals start at zero and add up over the faces that meet at a
            // vertex; the sum is not brought to length 1 here.
            const Vector3 normal = Cross(Normalized(c.position - a.position), Normalized(b.position - a.position));
            for (Vertex* corner : {&a, &b, &c})
                corner->normal += normal;
        }
    }

    GltfFile& file_;
    const std::vector<Material>& materials_;
    std::map<std::vector<std::optional<std::size_t>>, VertexRange> ranges_;
    Mesh mesh_;
};

} // namespace

Mesh ReadMesh(GltfFile& file, const Json& source, const std::vector<Material>& materials)
{
    return MeshReader(file, materials).Read(source);
}

} // namespace velmo::vrm
