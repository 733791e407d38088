#pragma once

#include "platform/scene/component.h"

namespace velmo {

/// What the face-mesh tracking shows the user.
class TrackingDisplay : public Component {
public:
    /// Whether the user is being told that no face is seen.
    virtual bool FailedFaceDetection() const = 0;
    virtual void SetFailedFaceDetection(bool failed) = 0;

    /// From 0, far away, to 1.
    virtual void UpdateFaceDistance(float faceDistance) = 0;
};

} // namespace velmo
