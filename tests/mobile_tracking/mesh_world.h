/*
 * A world in which the mesh tracking moves a head and a test avatar, with a display that merely
 * keeps what it is told. The members build on each other in the order of their declaration: the
 * log store, the world, its scope, then the objects in it. The constructor then gives the manager
 * its avatar, without which `Weight` has nothing to read.
 */
#pragma once

#include "platform/avatar/build_avatar.h"
#include "platform/controls/builders.h"
#include "test_avatar/test_avatar.h"
#include "tracking/mobile/exec_from_ml_kit_plugin.h"
#include "tracking/mobile/mesh_tracking.h"

#include <gmock/gmock.h>

namespace velmo::test {

struct PlainDisplay : TrackingDisplay {
    bool failed = false;
    float distance = 0;

    bool FailedFaceDetection() const override { return failed; }
    void SetFailedFaceDetection(bool value) override { failed = value; }
    void UpdateFaceDistance(float value) override { distance = value; }
};

/// The mesh tracking with a head target and an avatar to move.
class MeshWorld : public testing::Test {
protected:
    MeshWorld()
    {
        // Set after the members are built, so lines they log while being made are not kept.
        world.log.write = [this](log::Level, std::string_view line) { logged.emplace_back(line); };
        BuildAvatar(avatar, std::make_shared<const AvatarModel>(MakeTestAvatar()));
        manager.OnChangeAvatar(avatar.GetComponent<BlendShapeProxy>(), {}, {});
    }

    float Weight(BlendShapePreset preset) const { return manager.blendShapeProxy->GetValue(preset); }

    /// Each within -180 to 180.
    Vector3 HeadAngles() const
    {
        // An angle of 350 becomes -10, so that small turns either way compare as small numbers.
        const Vector3 angles = head.LocalEulerAngles();
        return {DeltaDegrees(0, angles.x), DeltaDegrees(0, angles.y), DeltaDegrees(0, angles.z)};
    }

    // Declared before `world`, so that it is still there for anything logged while the world is
    // destroyed.
    std::vector<std::string> logged;
    World world;
    World::Scope scope{world};
    SceneObject& avatar = world.Root().AddChild("Avatar");
    Transform& head = world.Root().AddChild("Head").transform;
    PlainDisplay& display = Add<PlainDisplay>(world.Root(), "Display");
    FaceTrackingManager& manager = AddMeshTracking(world.Root(), head, display);
};

} // namespace velmo::test
