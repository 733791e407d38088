#pragma once

#include "platform/avatar/blend_shape_proxy.h"

namespace velmo {

/// The means that an avatar has to move its brows: two custom clips, or else blend shapes of one mesh, or nothing.
struct BrowShapes {
    enum Shape { Up, Down, Angry, Sorrow, Count };
    /// How the mesh names them: with "BRW" and an emotion, or "Up", "Down", "Oko" and "Yowa".
    enum class FaceType { None, Emotions, Directions };

    /// For `Up` and `Down`.
    std::optional<std::array<BlendShapeKey, 2>> browClips;
    Handle<SkinnedMeshRenderer> faceMesh;
    FaceType faceType = FaceType::None;
    /// The mesh's blend shapes by `Shape`.
    std::array<std::optional<int>, Count> indices;

    static BrowShapes Find(const BlendShapeProxy& avatar);

    /// The value of each `Shape` for brows that are fully lowered at -1 and fully raised at 1: within that range for
    /// clips, a mesh's weight otherwise. All are 0 when the mesh lacks a shape that its type needs.
    std::array<float, Count> ValuesFor(float upDown) const;
};

/// The avatar's custom clip of that name, in whatever letter case.
std::optional<BlendShapeKey> FindCustomClip(const BlendShapeProxy& avatar, std::string_view upperCaseName);

} // namespace velmo
