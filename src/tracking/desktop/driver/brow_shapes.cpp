/*
 * Finds out how an avatar can move its brows and converts a position from -1 to 1 into values for
 * those means. A complete pair of custom clips is preferred; otherwise the first mesh with any
 * recognized shape is taken. `ValuesFor` then decides whether that mesh has enough shapes to be
 * used.
 */
#include "tracking/desktop/driver/brow_shapes.h"

#include "platform/scene/scene_object.h"
#include "platform/system/text.h"

namespace velmo {
namespace {

using FaceType = BrowShapes::FaceType;

struct NamedShape {
    FaceType type;
    std::string_view name;
    BrowShapes::Shape shape;

    bool Matches(const std::string& blendShape) const
    {
        // The direction names are so short that they must match whole, or "Up" would be found
        // inside unrelated names.
        return type == FaceType::Directions ? blendShape == name
                                            : Contains(blendShape, "BRW") && Contains(blendShape, name);
    }
};

constexpr std::array<NamedShape, 7> NamedShapes{{
    {FaceType::Emotions, "Surprised", BrowShapes::Up},
    {FaceType::Emotions, "Angry", BrowShapes::Angry},
    {FaceType::Emotions, "Sorrow", BrowShapes::Sorrow},
    {FaceType::Directions, "Oko", BrowShapes::Angry},
    {FaceType::Directions, "Yowa", BrowShapes::Sorrow},
    {FaceType::Directions, "Down", BrowShapes::Down},
    {FaceType::Directions, "Up", BrowShapes::Up},
}};

constexpr float DownWeight = 70;
/// A face without a shape for lowered brows mixes them from anger and sorrow.
constexpr float MixedDownWeight = 25;

BrowShapes FindOnMesh(SkinnedMeshRenderer& mesh)
{
    BrowShapes shapes;
    for (int index = 0; index < mesh.BlendShapeCount(); ++index) {
        // The first matching row decides. If several blend shapes match the same `Shape`, the one
        // with the highest index stays.
        const auto named = std::ranges::find_if(
            NamedShapes, [&](const NamedShape& candidate) { return candidate.Matches(mesh.BlendShapeName(index)); });
        if (named == NamedShapes.end())
            continue;
        shapes.faceMesh = mesh;
        shapes.faceType = named->type;
        shapes.indices[named->shape] = index;
    }
    // `faceMesh` is still unset when nothing matched, which is how `Find` knows to try the next
    // mesh.
    return shapes;
}

} // namespace

std::optional<BlendShapeKey> FindCustomClip(const BlendShapeProxy& avatar, std::string_view upperCaseName)
{
    // Only the clip's name is converted, so the caller must pass capitals. Of several matches the
    // last wins.
    std::optional<BlendShapeKey> found;
    for (const BlendShapeClip& clip : avatar.Clips()) {
        if (clip.key.Preset() == BlendShapePreset::Unknown && AsciiUpper(std::string(clip.key.Name())) == upperCaseName)
            found = clip.key;
    }
    return found;
}

BrowShapes BrowShapes::Find(const BlendShapeProxy& avatar)
{
    const auto up = FindCustomClip(avatar, "BROWS UP");
    const auto down = FindCustomClip(avatar, "BROWS DOWN");
    // One clip alone is not enough; the search then goes on to the meshes.
    if (up && down)
        return {.browClips = std::array{*up, *down}};

    for (const auto& mesh : avatar.Object().GetComponentsInChildren<SkinnedMeshRenderer>()) {
        if (BrowShapes shapes = FindOnMesh(*mesh); shapes.faceMesh)
            return shapes;
    }
    return {};
}

std::array<float, BrowShapes::Count> BrowShapes::ValuesFor(float upDown) const
{
    if (browClips)
        return {upDown, -upDown};

    const float raised = std::max(upDown, 0.0F) * SkinnedMeshRenderer::FullWeight;
    const float lowered = std::max(-upDown, 0.0F);
    // Both types need these three, even though `Directions` writes only `Up` and `Down`.
    if (!indices[Up] || !indices[Angry] || !indices[Sorrow])
        return {};
    // At -0.4 anger and sorrow each get 10, while the `Down` shape below would get 28.
    if (faceType == FaceType::Emotions)
        return {raised, 0, lowered * MixedDownWeight, lowered * MixedDownWeight};
    if (indices[Down])
        return {raised, lowered * DownWeight};
    return {};
}

} // namespace velmo
