#pragma once

#include "platform/avatar/blend_shape_proxy.h"

namespace velmo {

/// What the avatar manager asks of the component that moves the own avatar's face.
class AvatarFaceTracker : public Component {
public:
    /// There is a new own avatar. The eyes are empty when it has no eye bones.
    virtual void OnChangeAvatar(Handle<BlendShapeProxy> proxy, Handle<Transform> leftEye,
                                Handle<Transform> rightEye) = 0;

    /// While paused, the tracker writes no blend shapes, so that a chosen expression stays as it is.
    virtual void SetFacePaused(bool paused) = 0;
};

} // namespace velmo
