/*
 * Gives developers' scenes their main camera and a text note.
 */
#include "app/scenes/developer_scene.h"

#include "platform/controls/builders.h"
#include "room/prototypes/gui_label_from_text.h"

namespace velmo {

Camera& AddMainCamera(SceneObject& parent, Vector3 position)
{
    auto& camera = Add<Camera>(parent, "Camera");
    camera.Object().tag = Camera::MainTag;
    camera.GetTransform().localPosition = position;
    return camera;
}

void AddNote(SceneObject& root, Vector2 position, std::string text)
{
    // One opaque pixel is enough for the paper: a single colour looks the same at whatever size it
    // is stretched to.
    const Picture paper{1, 1, {0xFB, 0xF7, 0xF0, 0xFF}};
    auto& note = Add<GUILabelFromText>(root, "Note");
    note.textFile = std::move(text);
    note.textBackground = Sprite::FromPicture(paper);
    note.position = position;
}

} // namespace velmo
