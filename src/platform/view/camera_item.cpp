/*
 * Picks a camera, either the one on the node's object or its world's main one, and shows it;
 * without an object the view stays as it was.
 */
#include "platform/view/camera_item.h"

#include "platform/scene/world.h"

namespace velmo {

void CameraItem::showCameraOf(ObjectView* node)
{
    if (const Handle<SceneObject>& object = node->Object()) {
        const World::Scope scope(object->GetWorld());
        Show(object->GetComponent<Camera>());
    }
}

void CameraItem::showMainCamera(ObjectView* node)
{
    if (const Handle<SceneObject>& object = node->Object()) {
        const World::Scope scope(object->GetWorld());
        Show(Camera::Main());
    }
}

} // namespace velmo
