#include "tracking/avatar/avatar_setup.h"

#include "platform/avatar/body_solver.h"
#include "platform/avatar/build_avatar.h"
#include "platform/scene/log.h"

namespace velmo {

namespace {

void AddAvatarComponents(SceneObject& avatar)
{
    avatar.AddComponent<BodySolver>();
}

} // namespace

void AvatarSetup::PerformAction()
{
    log::Info("アバターセットアップを実行");
    log::Info("全身IKのコンポーネントを追加");
    log::Info("リップシンクのコンポーネントを追加");
    AddAvatarComponents(Object());
}

ObjectTemplate AvatarTemplate(std::shared_ptr<const AvatarModel> model)
{
    return [model = std::move(model)](SceneObject& avatar) {
        BuildAvatar(avatar, model);
        AddAvatarComponents(avatar);
    };
}

} // namespace velmo
