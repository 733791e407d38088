/*
 * Equips avatar objects with body solving and lip sync, either on the object that carries the
 * component or through a reusable template that builds the model first.
 */
#include "tracking/avatar/avatar_setup.h"

#include "platform/audio/scene/vrm_lip_sync_blend_shape.h"
#include "platform/avatar/body_solver.h"
#include "platform/avatar/build_avatar.h"
#include "platform/base/log.h"
#include "tracking/avatar/velmo_robot_lip_sync_controller.h"

namespace velmo {

void AvatarSetup::PerformAction()
{
    log::Info("アバターセットアップを実行");
    log::Info("全身IKのコンポーネントを追加");
    Object().AddComponent<BodySolver>();
    log::Info("リップシンクのコンポーネントを追加");
    Object().AddComponent<VrmLipSyncBlendShape>().blendShapes = {{"A", 0}, {"I", 1}, {"U", 2},
                                                                 {"E", 3}, {"O", 4}, {"N", -1}};
}

ObjectTemplate AvatarTemplate(std::shared_ptr<const AvatarModel> model)
{
    // The closure shares ownership of the model. `BuildAvatar` runs first, since `AddLipSync`
    // looks up the avatar's `BlendShapeProxy`.
    return [model = std::move(model)](SceneObject& avatar) {
        BuildAvatar(avatar, model);
        avatar.AddComponent<BodySolver>();
        AddLipSync(avatar);
    };
}

} // namespace velmo
