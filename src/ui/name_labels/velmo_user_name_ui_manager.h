#pragma once

#include "platform/scene/scene_object.h"
#include "ui/name_labels/velmo_user_name_ui.h"

namespace velmo {

/// Keeps one name label for every other user in the room.
class VelmoUserNameUIManager : public Component {
public:
    /// Its root carries a `VelmoUserNameUI`.
    ObjectTemplate userNameTemplate;
    Handle<SceneObject> nameUIRoot;

private:
    void Start() override;
    void OnDisable() override;

    void UpdatePlayerNameUIList(const VelmoPlayerManager::List& players);

    std::vector<Handle<VelmoUserNameUI>> nameUIList;
};

} // namespace velmo
