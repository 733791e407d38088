/*
 * Turns a loaded model into a tree of scene objects, in steps that build on one another. The node
 * tree comes first and fills a list of objects by node number; renderers, joints and human bones
 * then find their objects through that list. The eyes come last, since they ask the animator for
 * bones that must be bound by then.
 */
#include "platform/avatar/build_avatar.h"

#include "platform/avatar/animator.h"
#include "platform/avatar/blend_shape_proxy.h"
#include "platform/avatar/eye_look_at.h"
#include "platform/scene/scene_object.h"

namespace velmo {

namespace {

/// By node number.
using NodeObjects = std::vector<SceneObject*>;

// Goes depth first, so a parent exists before its children. A node that no root leads to keeps a
// null entry in `objects`.
void AddNodes(SceneObject& parent, const AvatarModel& model, const std::vector<std::size_t>& nodes,
              NodeObjects& objects)
{
    for (const std::size_t index : nodes) {
        const AvatarModel::Node& node = model.nodes[index];
        SceneObject& object = *(objects[index] = &parent.AddChild(node.name));
        object.transform.localPosition = node.position;
        object.transform.localRotation = node.rotation;
        object.transform.localScale = node.scale;
        AddNodes(object, model, node.children, objects);
    }
}

/// Gives the renderers by mesh number.
auto AddRenderers(const AvatarModel& model, const NodeObjects& objects)
{
    // If nodes 2 and 5 both use mesh 0, its list holds two renderers; a mesh that no node uses
    // keeps an empty list.
    std::vector<std::vector<Handle<SkinnedMeshRenderer>>> renderers(model.meshes.size());
    for (std::size_t index = 0; index < model.nodes.size(); ++index) {
        const AvatarModel::Node& node = model.nodes[index];
        if (!node.mesh)
            continue;
        auto& renderer = objects[index]->AddComponent<SkinnedMeshRenderer>();
        renderer.mesh = model.meshes[*node.mesh];
        if (node.skin) {
            // Joints may lie anywhere in the tree, even after this node, so the whole tree must
            // exist before the first renderer.
            for (const AvatarModel::Joint& joint : model.skins[*node.skin])
                renderer.bones.push_back({objects[joint.node]->transform, joint.bindPose});
        }
        renderers[*node.mesh].emplace_back(renderer);
    }
    return renderers;
}

} // namespace

void BuildAvatar(SceneObject& avatar, const std::shared_ptr<const AvatarModel>& model)
{
    NodeObjects objects(model->nodes.size());
    AddNodes(avatar, *model, model->roots, objects);
    avatar.AddComponent<BlendShapeProxy>(model, AddRenderers(*model, objects));

    auto& animator = avatar.AddComponent<Animator>();
    for (std::size_t bone = 0; bone < HumanBoneCount; ++bone) {
        if (const auto node = model->humanBones[bone])
            animator.BindBone(static_cast<HumanBone>(bone), objects[*node]->transform);
    }

    auto& eyes = avatar.AddComponent<EyeLookAt>();
    if (model->looksWithBones) {
        eyes.leftEye = animator.GetBoneTransform(HumanBone::LeftEye);
        eyes.rightEye = animator.GetBoneTransform(HumanBone::RightEye);
    }
}

} // namespace velmo
