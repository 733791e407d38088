#pragma once

#include "platform/render/camera.h"

// What DeveloperScene.qml shows of a developer's scene, besides the immediate-mode controls.

namespace velmo {

Camera& AddMainCamera(SceneObject& parent, Vector3 position);
/// At most one in a scene.
void AddNote(SceneObject& root, Vector2 position, std::string text);

} // namespace velmo
