/*
 * Draws a line by stretching a unit cylinder between its two ends anew at each pose, without using
 * the object's own transform.
 */
#include "platform/render/line_renderer.h"

#include "platform/render/camera_space.h"
#include "platform/render/primitives.h"

namespace velmo {

void LineRenderer::SetMaterial(const Material& material)
{
    mesh = MakeCylinder(material);
}

PosedMesh LineRenderer::Pose(CameraSpace& space) const
{
    const Vector3 half = (end - start) / 2;
    const Vector3 direction = Normalized(half);
    // A line without length has no direction to turn to, so it gets no thickness and does not
    // show.
    const float thickness = direction == Vector3{} ? 0 : width;
    // The cylinder runs from -1 to 1 along y and is one metre across. Scaling y by half the length
    // therefore spans the line, 2 for one of 4 metres, and `width` is the thickness in metres.
    const Affine rod =
        Affine::From(start + half, Quaternion::FromTo(UpAxis, direction), {thickness, Length(half), thickness});
    return {mesh, {space.FromWorld() * rod}, {}, tint};
}

} // namespace velmo
