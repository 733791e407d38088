// The texts of the face-mesh plug-in, on their way to the head target and an avatar. They come in pairs: a face
// rectangle, then the landmarks.

#include "fuzz/support/target.h"
#include "fuzz/support/watched_world.h"
#include "platform/avatar/build_avatar.h"
#include "platform/base/format.h"
#include "platform/controls/builders.h"
#include "test_avatar/test_avatar.h"
#include "tracking/mobile/exec_from_ml_kit_plugin.h"
#include "tracking/mobile/mesh_tracking.h"

#include <cmath>

namespace velmo::fuzz {

namespace {

struct CheckingDisplay final : TrackingDisplay {
    bool FailedFaceDetection() const override { return false; }
    void SetFailedFaceDetection(bool) override { }
    void UpdateFaceDistance(float distance) override { Require(std::isfinite(distance), "the distance is a number"); }
};

} // namespace

bool Run(ByteView input)
{
    static const auto model = std::make_shared<const AvatarModel>(test::MakeTestAvatar());
    World world;
    const World::Scope scope(world);
    WatchLog(world);
    SceneObject& scene = world.Root();
    SceneObject& avatar = scene.AddChild("Avatar");
    BuildAvatar(avatar, model);
    FaceTrackingManager& manager =
        AddMeshTracking(scene, scene.AddChild("Head").transform, Add<CheckingDisplay>(scene, "Display"));
    manager.OnChangeAvatar(avatar.GetComponent<BlendShapeProxy>(), {}, {});

    bool accepted = true;
    bool isRectangle = true;
    for (const ByteView piece : Split(input)) {
        const std::string_view text = AsText(piece);
        if (isRectangle) {
            accepted &= ParseFaceRectangle(text).has_value();
            manager.execFromMLKitPlugin->OnChangeBoundingBox(text);
        } else {
            accepted &= ParseLandmarks(text).has_value();
            manager.execFromMLKitPlugin->ReceiveAllVertex(text);
        }
        isRectangle = !isRectangle;
        RequireFinitePoses(scene);
    }
    return accepted;
}

std::vector<Bytes> Seeds()
{
    // Short numbers, as few of the landmarks are read and each edit should have a chance of hitting one.
    std::string landmarks;
    for (int i = 0; i < face_mesh::LandmarkCount; ++i)
        landmarks += Format("{},{},{}:", i % 7, i % 10, i % 3);
    return {Join({ToBytes("Rect(0, 200 - 400, 600)"), ToBytes(landmarks)})};
}

} // namespace velmo::fuzz
