#include "tools/presets/portrait.h"

#include "platform/scene/quaternion.h"
#include "tools/presets/figure/expression.h"
#include "tools/presets/rasteriser.h"

namespace velmo::presets {

namespace {

constexpr int Edge = 384;
constexpr int Oversampling = 2;
constexpr Box View{{-0.24F, 1.11F}, {0.24F, 1.59F}};
constexpr float Smile = 0.4F;
constexpr float BodyTurn = -12;
constexpr float ArmDrop = 74;
constexpr Vector3 HeadTurn{2, 5, -3};

/// Where a vertex goes when `bone` alone carries it.
Vertex Carried(Vertex vertex, Bone bone, const Skeleton& skeleton)
{
    const auto turn = [&](Bone joint, Quaternion rotation) {
        vertex.position = skeleton.At(joint) + rotation * (vertex.position - skeleton.At(joint));
        vertex.normal = rotation * vertex.normal;
    };
    for (; bone != Bone::Hips; bone = skeleton.Joints()[static_cast<std::size_t>(bone)].parent) {
        if (bone == Bone::Head)
            turn(bone, Quaternion::FromEuler(HeadTurn));
        else if (bone == Bone::LeftUpperArm || bone == Opposite(Bone::LeftUpperArm))
            turn(bone, Quaternion::FromAxisAngle(ForwardAxis, bone == Bone::LeftUpperArm ? -ArmDrop : ArmDrop));
    }
    turn(Bone::Hips, Quaternion::FromAxisAngle(UpAxis, BodyTurn));
    return vertex;
}

Mesh Posed(const Part& part, const Skeleton& skeleton)
{
    const std::vector<Expression> expressions = Expressions();
    const auto smile = std::ranges::find(expressions, "fun", &Expression::preset) - expressions.begin();
    Mesh mesh = part.mesh;
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        Vertex& vertex = mesh.vertices[i];
        if (!part.morphs.empty())
            vertex.position += part.morphs[smile][i] * Smile;
        const Vertex first = Carried(vertex, vertex.binding.first, skeleton);
        const Vertex second = Carried(vertex, vertex.binding.second, skeleton);
        vertex.position = Lerp(first.position, second.position, vertex.binding.share);
        vertex.normal = Lerp(first.normal, second.normal, vertex.binding.share);
    }
    return mesh;
}

} // namespace

Picture RenderPortrait(const Figure& figure, Color backdrop)
{
    Rasteriser rasteriser(Edge * Oversampling, View, figure.texture);
    for (const auto* parts : {&figure.face, &figure.body}) {
        for (const Part& part : *parts)
            rasteriser.Draw(Posed(part, figure.skeleton), part.material);
    }
    return ResizePicture(rasteriser.Develop(backdrop), Edge, Edge);
}

} // namespace velmo::presets
