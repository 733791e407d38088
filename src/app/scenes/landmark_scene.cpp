#include "app/scenes/landmark_scene.h"

#include "app/scenes/developer_scene.h"
#include "platform/controls/builders.h"
#include "platform/render/primitives.h"
#include "tracking/desktop/mienso_launcher.h"
#include "tracking/desktop/mienso_show_points.h"

namespace velmo {

namespace {

Mienso& AddTracker(SceneObject& root, const TrackerSettings& settings)
{
    auto& receiver = Add<Mienso>(root, "Tracker");
    auto& launcher = receiver.Object().AddComponent<MiensoLauncher>();
    launcher.exePath = settings.exePath;
    launcher.modelPath = settings.modelPath;
    launcher.videoPath = settings.videoPath;
    launcher.cameraIndex = settings.videoPath.empty() ? 0 : -1;
    launcher.autoStart = true;
    launcher.dontPrint = false;
    return receiver;
}

MiensoShowPoints& AddView(SceneObject& parent, std::string name, Mienso& receiver)
{
    auto& view = Add<MiensoShowPoints>(parent, std::move(name));
    view.mienso = receiver;
    view.showLines = true;
    view.lineMaterial = PlainMaterial();
    return view;
}

void AddSpatialView(SceneObject& root, Mienso& receiver)
{
    // The head's rotation is that of a face looking along +z, but the points look along -z, so nods and tilts would
    // show reversed. The scale turns the points round before they are rotated, and the mount turns the result back.
    SceneObject& mount = root.AddChild("Mount");
    mount.transform.localPosition = {-1.1F, -0.15F, 0};
    mount.transform.SetLocalEulerAngles({0, 180, 0});
    MiensoShowPoints& view = AddView(mount, "Face3D", receiver);
    view.GetTransform().localScale = {-1, 1, -1};
    view.applyRotation = true;
}

void AddFlatView(SceneObject& root, Mienso& receiver)
{
    MiensoShowPoints& view = AddView(root, "FaceFlat", receiver);
    view.show3DPoints = view.showGaze = false;
    view.GetTransform().localPosition = {0.4F, -0.8F, 0};
    view.GetTransform().localScale = {1.4F, 1.4F, 1.4F};
}

} // namespace

void BuildLandmarkScene(SceneObject& root, const AppSettings& settings)
{
    Mienso& receiver = AddTracker(root, settings.tracker);
    AddSpatialView(root, receiver);
    AddFlatView(root, receiver);
    AddMainCamera(root, {0, 0, -5}).lens = {.orthographic = true, .orthographicSize = 1.3F, .narrowestAspect = 1.75F};
    AddNote(root, {10, 10},
            "左：3Dの点と視線　右：画像上の点\n緑に近いほど確かな点です。水色の点は更新されていません。");
}

} // namespace velmo
