#pragma once

#include "platform/scene/component.h"

namespace velmo {

/// Sits on the tracked head target. Every frame it passes that pose on to the targets that the avatars follow, kept
/// inside a small box and lifted to the own avatar's height.
class HeadTargetLimitAndCopy : public Component {
public:
    /// How far the pelvis target hangs below the head target, in metres.
    static constexpr float PelvisDrop = 2.5F;

    Handle<Transform> HeadIKTargetWithOffset;
    Handle<Transform> AvatarVerticalMove;
    Handle<Transform> PelvisIKTarget;
    /// Metres, added after clamping.
    float VertPosOffset = 0;

private:
    void Start() override;
    void Update() override;
    FrameOrder Order() const override { return FrameOrder::Early; }

    Vector3 minPosition;
    Vector3 maxPosition;
};

} // namespace velmo
