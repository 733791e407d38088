#pragma once

#include "platform/scene/component.h"

namespace velmo {

/// Sits on the tracked head target. Every frame, after the tracker has moved it, it passes that pose on to the
/// targets that the avatars follow, lifted to the own avatar's height.
class HeadTargetCopy : public Component {
public:
    /// How far the pelvis target hangs below the head target, in metres.
    static constexpr float PelvisDrop = 2.5F;

    Handle<Transform> HeadIKTargetWithOffset;
    Handle<Transform> AvatarVerticalMove;
    Handle<Transform> PelvisIKTarget;
    /// Metres, added to the height of the tracked position.
    float VertPosOffset = 0;

protected:
    /// Where the tracked position may go: as it is.
    virtual Vector3 Limited(Vector3 position) const { return position; }

private:
    void Update() override;
    FrameOrder Order() const override { return FrameOrder::Early; }
};

} // namespace velmo
