/*
 * Keeps a list of cameras in each world's state and turns the scene before one of them into window
 * points or into a shot. Both ways go through the camera's space. The picture's shape comes from
 * the target texture, or else from the area it fills.
 */
#include "platform/render/camera.h"

#include "platform/render/camera_space.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/world.h"

namespace velmo {

namespace {

using Cameras = std::vector<Handle<Camera>>;

} // namespace

Handle<Camera> Camera::WithTag(std::string_view tag)
{
    for (const Handle<Camera>& camera : World::Current().State<Cameras>()) {
        if (camera && camera->IsRunning() && camera->Object().tag == tag)
            return camera;
    }
    return {};
}

float Camera::Aspect() const
{
    if (targetTexture)
        return static_cast<float>(targetTexture->width) / static_cast<float>(targetTexture->height);
    const Vector2 size = Area().size;
    return size.x > 0 && size.y > 0 ? size.x / size.y : 1;
}

Vector3 Camera::WorldToScreenPoint(Vector3 point) const
{
    const Vector3 seen = CameraSpace(GetTransform()).FromWorld().Point(point);
    const ClipPoint clip = Projection(lens, Aspect())(seen);
    // Maps -1..1 after the division by w to 0..1 of the area: x / w = 0.5 lands at 0.75 of its
    // width. A w of 0 or less gives the centre rather than a division by zero.
    const float half = clip.w > 0 ? 0.5F / clip.w : 0;
    const auto [corner, size] = Area();
    return {corner.x + size.x * (0.5F + clip.x * half), corner.y + size.y * (0.5F - clip.y * half), seen.z};
}

Shot Camera::Capture() const
{
    const World::Scope scope(GetWorld());
    Shot shot{lens};
    CameraSpace space(GetTransform());
    for (const Handle<MeshRenderer>& renderer : MeshRenderer::All()) {
        if (renderer && renderer->IsRunning() && renderer->mesh && (cullingMask & LayerBit(renderer->Object().layer)))
            shot.meshes.push_back(renderer->Pose(space));
    }
    return shot;
}

void Camera::OnCreate()
{
    auto& cameras = GetWorld().State<Cameras>();
    // Erasing keeps the order of creation, on which WithTag relies to find the first match.
    std::erase(cameras, Handle<Camera>());
    cameras.emplace_back(this);
}

Viewport Camera::Area() const
{
    const ScreenSize window = GetWorld().screen.size;
    return viewport.value_or(Viewport{{}, {static_cast<float>(window.width), static_cast<float>(window.height)}});
}

} // namespace velmo
