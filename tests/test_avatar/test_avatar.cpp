/*
 * Builds a small avatar in code, so that tests need no model file. AddSkeleton makes one node per
 * bone and records its index in humanBones; AddFace then adds a one-triangle mesh whose skin is
 * tied to the head, with a clip and a morph target for each expression.
 */
#include "test_avatar/test_avatar.h"

namespace velmo::test {

namespace {

using enum HumanBone;

void AddSkeleton(AvatarModel& model, float headHeight)
{
    struct Bone {
        HumanBone bone;
        HumanBone parent;
        Vector3 offset;
    };
    // Parents come before their children, whose loop step looks up the parent's node. The offsets
    // from Hips to Head add up to 0.6, so the head ends at headHeight: for 1.5 the hips are at 0.9
    // and the feet at 0.1.
    const Bone bones[]{
        {Hips, LastBone, {0, headHeight - 0.6F, 0}},
        {Spine, Hips, {0, 0.1F, 0}},
        {Chest, Spine, {0, 0.2F, 0}},
        {Neck, Chest, {0, 0.2F, 0}},
        {Head, Neck, {0, 0.1F, 0}},
        {LeftEye, Head, {-0.03F, 0.1F, 0.05F}},
        {RightEye, Head, {0.03F, 0.1F, 0.05F}},
        {Jaw, Head, {0, 0.02F, 0.02F}},
        {LeftUpperArm, Chest, {-0.15F, 0.15F, 0}},
        {LeftHand, LeftUpperArm, {-0.5F, 0, 0}},
        {LeftUpperLeg, Hips, {-0.1F, 0, 0}},
        {LeftFoot, LeftUpperLeg, {0, -0.8F, 0}},
        {LeftToes, LeftFoot, {0, -0.05F, 0.1F}},
        {RightUpperLeg, Hips, {0.1F, 0, 0}},
        {RightFoot, RightUpperLeg, {0, -0.8F, 0}},
        {RightToes, RightFoot, {0, -0.05F, 0.1F}},
    };
    for (const auto& [bone, parent, offset] : bones) {
        const std::size_t node = model.nodes.size();
        model.nodes.push_back({"Bone", offset});
        model.humanBones[static_cast<std::size_t>(bone)] = node;
        (parent == LastBone ? model.roots : model.nodes[*model.humanBones[static_cast<std::size_t>(parent)]].children)
            .push_back(node);
    }
}

void AddFace(AvatarModel& model)
{
    Mesh mesh;
    for (const Vector3 corner : {Vector3{0.1F, 0, 0}, {-0.1F, 0, 0}, {0, 0.2F, 0}})
        mesh.vertices.push_back({corner, ForwardAxis});
    mesh.paints.resize(3);
    mesh.influences.assign(3, {{1}});
    mesh.indices = {0, 1, 2};
    mesh.submeshes = {{0, 3}};

    std::vector<BlendShapeKey> keys;
    for (int preset = 1; preset < BlendShapePresetCount; ++preset)
        keys.emplace_back(static_cast<BlendShapePreset>(preset));
    for (const char* name : {"Surprised", "Brows up", "Brows down"})
        keys.push_back(BlendShapeKey::Custom(name));
    for (const BlendShapeKey& key : keys) {
        // The size is read before the target is added, so each clip points at its own target,
        // which moves only the third corner.
        model.clips.push_back({key, {{0, mesh.morphTargets.size(), 100}}});
        mesh.morphTargets.push_back({std::string(key.Name()), {{2, {UpAxis * 0.01F}}}});
    }

    model.meshes.push_back(std::make_shared<const Mesh>(std::move(mesh)));
    model.skins.push_back({{*model.humanBones[static_cast<std::size_t>(Head)]}});
    // The index of the node that the next line adds.
    model.roots.push_back(model.nodes.size());
    model.nodes.push_back({.name = "Face", .mesh = 0, .skin = 0});
}

} // namespace

AvatarModel MakeTestAvatar(float headHeight)
{
    AvatarModel model;
    // The skeleton goes first, as the face needs the head's node.
    AddSkeleton(model, headHeight);
    AddFace(model);
    return model;
}

} // namespace velmo::test
