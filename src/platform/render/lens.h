#pragma once

#include "platform/base/vector.h"

namespace velmo {

/// How a camera's space (x right, y up, z ahead) is laid onto its picture.
struct Lens {
    bool orthographic = false;
    /// Half the height of an orthographic view, in metres.
    float orthographicSize = 1;
    /// The vertical angle of a perspective view, in degrees.
    float fieldOfView = 60;
    /// A picture narrower than this (width / height) keeps the width of view that it has at this shape and shows
    /// more above and below, so that an upright phone cuts nobody off.
    float narrowestAspect = 0;
    float nearPlane = 0.05F;
    float farPlane = 20;
};

/// A point after projection: it is in view when x, y and z are all within -w to w.
struct ClipPoint {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;
};

/// A lens on a picture of one shape.
class Projection {
public:
    Projection(const Lens& lens, float aspect);

    ClipPoint operator()(Vector3 point) const
    {
        return {point.x * scale_.x, point.y * scale_.y, point.z * scale_.z + depthShift_, orthographic_ ? 1 : point.z};
    }

private:
    bool orthographic_;
    Vector3 scale_;
    float depthShift_;
};

} // namespace velmo
