#pragma once

#include "platform/audio/scene/lip_sync_blend_shape.h"
#include "platform/avatar/blend_shape_proxy.h"

namespace velmo {

/// Shows the vowels that lip sync hears as the avatar's mouth shapes of the same names.
class VelmoRobotLipSyncController : public LipSyncBlendShape {
public:
    Handle<LipSyncBlendShape> phonemeBlendShape;
    Handle<BlendShapeProxy> blendShapeProxy;

protected:
    void OnApplyBlendShapes() override;
    void OnDisable() override;

private:
    void SetVowel(std::string_view phoneme, float weight) const;

    bool movingMouth_ = false;
};

/// Gives an avatar that has a `BlendShapeProxy` its lip sync, switched off.
void AddLipSync(SceneObject& avatar);

} // namespace velmo
