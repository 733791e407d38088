#pragma once

#include "platform/avatar/blend_shape_key.h"
#include "platform/avatar/human_bone.h"
#include "platform/render/affine.h"
#include "platform/render/mesh.h"

#include <array>
#include <optional>

namespace velmo {

/// One face shape of an avatar, made of morph targets.
struct BlendShapeClip {
    struct Binding {
        std::size_t mesh = 0;
        std::size_t morphTarget = 0;
        /// 0 to 100.
        float weight = 0;
    };

    BlendShapeKey key;
    std::vector<Binding> bindings;
    /// Shown either fully or not at all.
    bool isBinary = false;
};

/// What an avatar file holds, in the scene's frame: the avatar stands in a T-pose and faces +z. Every index in it is
/// in range, and the nodes form a tree.
struct AvatarModel {
    struct Node {
        std::string name;
        Vector3 position;
        Quaternion rotation;
        Vector3 scale{1, 1, 1};
        std::vector<std::size_t> children;
        std::optional<std::size_t> mesh;
        std::optional<std::size_t> skin;
    };

    struct Joint {
        std::size_t node = 0;
        /// From the mesh's space into the bone's.
        Affine bindPose;
    };

    std::string title;
    /// A PNG or JPEG file, or null.
    std::shared_ptr<const Bytes> thumbnail;
    std::vector<Node> nodes;
    std::vector<std::size_t> roots;
    std::vector<std::shared_ptr<const Mesh>> meshes;
    std::vector<std::vector<Joint>> skins;
    /// Nodes by `HumanBone`. The hips and the head are always there.
    std::array<std::optional<std::size_t>, HumanBoneCount> humanBones;
    /// No two have the same key.
    std::vector<BlendShapeClip> clips;
    /// False when the look presets turn the eyes.
    bool looksWithBones = true;
};

} // namespace velmo
