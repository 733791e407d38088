#pragma once

#include "platform/audio/scene/lip_sync_blend_shape.h"
#include "platform/avatar/blend_shape_key.h"

namespace velmo {

/// The mouth shapes in the order of `audio::VowelLetters`.
inline constexpr std::array VowelPresets{BlendShapePreset::A, BlendShapePreset::I, BlendShapePreset::U,
                                         BlendShapePreset::E, BlendShapePreset::O};

/// Shows each row that has an index through the `BlendShapeProxy` on the same object.
class VrmLipSyncBlendShape : public LipSyncBlendShape {
protected:
    void OnApplyBlendShapes() override;
};

} // namespace velmo
