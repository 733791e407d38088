/*
 * Works out once the factors by which a lens turns points into clip space, so that projecting a
 * point takes only a few multiplications.
 */
#include "platform/render/lens.h"

namespace velmo {

Projection::Projection(const Lens& lens, float aspect)
    : orthographic_(lens.orthographic)
{
    const float halfHeight = orthographic_ ? lens.orthographicSize : std::tan(lens.fieldOfView * DegreesToRadians / 2);
    // With aspect 0.5, narrowest aspect 1 and half height 1, the half width stays 1 and the y
    // scale becomes 0.5, so the view reaches 2 up and down.
    const float halfWidth = halfHeight * std::max(aspect, lens.narrowestAspect);
    const float range = lens.farPlane - lens.nearPlane;
    const float sum = lens.farPlane + lens.nearPlane;
    scale_ = {1 / halfWidth, aspect / halfWidth, (orthographic_ ? 2 : sum) / range};
    // Together with the z scale this takes the near plane to z = -w and the far plane to z = w. In
    // perspective w is the depth itself, so a point at the near plane n gets z = -n.
    depthShift_ = -(orthographic_ ? sum : 2 * lens.farPlane * lens.nearPlane) / range;
}

} // namespace velmo
