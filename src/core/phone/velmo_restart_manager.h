#pragma once

#include "platform/scene/scene_object.h"

namespace velmo {

/// Relaunches the application at the first start of a new version, and at every return from the background.
class VelmoRestartManager : public Component {
public:
    /// The preference that holds the version which restarted last.
    static constexpr const char* RestartKey = "RestartHistory";

    /// Hides the screen until it is known that no restart is due.
    Handle<SceneObject> restartCover;

    void Restart();

private:
    void Start() override;
    void OnPause(bool paused) override;

    void CheckVersion();
};

} // namespace velmo
