#include "tools/presets/portrait.h"

#include "platform/base/quaternion.h"
#include "platform/render/software/software_renderer.h"
#include "tools/presets/figure/expression.h"
#include "tools/presets/modelling/curve.h"
#include "tools/presets/modelling/tile.h"
#include "tools/presets/modelling/tint.h"

namespace velmo::presets {

namespace {

constexpr int Edge = 384;
constexpr Box View{{-0.24F, 1.11F}, {0.24F, 1.59F}};
/// Far enough that the whole figure lies between the lens's planes.
constexpr float CameraDistance = 5;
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

presets::Mesh Posed(const Part& part, const Skeleton& skeleton)
{
    const std::vector<Expression> expressions = Expressions();
    const auto smile = std::ranges::find(expressions, "fun", &Expression::preset) - expressions.begin();
    presets::Mesh mesh = part.mesh;
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        presets::Vertex& vertex = mesh.vertices[i];
        if (!part.morphs.empty())
            vertex.position += part.morphs[smile][i] * Smile;
        const presets::Vertex first = Carried(vertex, vertex.binding.first, skeleton);
        const presets::Vertex second = Carried(vertex, vertex.binding.second, skeleton);
        vertex.position = Lerp(first.position, second.position, vertex.binding.share);
        vertex.normal = Lerp(first.normal, second.normal, vertex.binding.share);
    }
    return mesh;
}

/// The figure faces +z, and the renderer's cameras look along +z. With z turned round its front faces the camera, and
/// its corners run as the renderer's front faces do.
Vector3 IntoRendererSpace(Vector3 vector)
{
    return {vector.x, vector.y, -vector.z};
}

/// The posed figure as one mesh with a submesh for each part, all on the figure's texture. It faces -z.
velmo::Mesh PortraitMesh(const Figure& figure)
{
    const auto texture = std::make_shared<const velmo::Texture>(
        velmo::Texture{"the portrait's texture", std::make_shared<const Bytes>(EncodePng(figure.texture)),
                       velmo::Texture::Wrap::Clamp, velmo::Texture::Wrap::Clamp});
    velmo::Mesh mesh;
    for (const auto* parts : {&figure.face, &figure.body}) {
        for (const Part& part : *parts) {
            const presets::Mesh posed = Posed(part, figure.skeleton);
            const auto firstVertex = static_cast<std::uint32_t>(mesh.vertices.size());
            const std::size_t firstIndex = mesh.indices.size();
            for (const presets::Vertex& vertex : posed.vertices) {
                mesh.vertices.push_back({IntoRendererSpace(vertex.position), IntoRendererSpace(vertex.normal)});
                mesh.paints.push_back({vertex.uv});
            }
            for (const auto& [a, b, c] : posed.triangles) {
                for (const int corner : {a, b, c})
                    mesh.indices.push_back(firstVertex + static_cast<std::uint32_t>(corner));
            }
            // The texture carries the colour; the material only darkens it on the side away from the light.
            const velmo::Material material{.lit = {White, texture},
                                           .shade = {part.material.shade, texture},
                                           .shadeEnd = ShadeStart,
                                           .litStart = ShadeEnd,
                                           .usesVertexColors = false,
                                           .cull = part.material.doubleSided ? velmo::Material::Cull::None
                                                                             : velmo::Material::Cull::Back};
            mesh.submeshes.push_back({firstIndex, mesh.indices.size() - firstIndex, material});
        }
    }
    mesh.influences.resize(mesh.vertices.size());
    return mesh;
}

/// Seen from the front, so that the figure's x runs to the right of the picture.
Shot PortraitShot(const Figure& figure)
{
    const Vector2 centre = (View.low + View.high) / 2;
    const Affine intoView{.origin = {-centre.x, -centre.y, CameraDistance}};
    const Lens lens{.orthographic = true, .orthographicSize = (View.high.y - View.low.y) / 2};
    return {lens, {{std::make_shared<const velmo::Mesh>(PortraitMesh(figure)), {intoView}}}};
}

/// Brightens toward the middle, a little above the centre.
Color BackdropAt(Color backdrop, int x, int y)
{
    const Vector2 place = Vector2{static_cast<float>(x), static_cast<float>(y)} / static_cast<float>(Edge);
    return Mix(backdrop, White, 0.5F * SmoothStep(0.65F, 0.2F, Length(place - Vector2{0.5F, 0.45F})));
}

} // namespace

Picture RenderPortrait(const Figure& figure, Color backdrop)
{
    Picture picture = SoftwareRenderer().DrawPicture(PortraitShot(figure), Edge, Edge);
    for (int y = 0; y < Edge; ++y) {
        for (int x = 0; x < Edge; ++x) {
            std::uint8_t* pixel = &picture.rgba[4 * (y * Edge + x)];
            const Color behind = BackdropAt(backdrop, x, y);
            const std::array under{behind.r, behind.g, behind.b};
            const float cover = static_cast<float>(pixel[3]) / 255;
            for (std::size_t channel = 0; channel < under.size(); ++channel) {
                const float over = static_cast<float>(pixel[channel]) / 255;
                pixel[channel] = static_cast<std::uint8_t>(std::lround(255 * Lerp(under[channel], over, cover)));
            }
            pixel[3] = 255;
        }
    }
    return picture;
}

} // namespace velmo::presets
