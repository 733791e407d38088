/*
 * Writes the smoothed weights to the avatar's vowel shapes. Zero weights are written too, since
 * skipping them would leave a shape at its last value.
 */
#include "platform/audio/scene/vrm_lip_sync_blend_shape.h"

#include "platform/avatar/blend_shape_proxy.h"
#include "platform/scene/scene_object.h"

namespace velmo {

void VrmLipSyncBlendShape::OnApplyBlendShapes()
{
    const auto proxy = Object().GetComponent<BlendShapeProxy>();
    for (const Row& row : blendShapes) {
        if (proxy && row.index >= 0 && row.index < std::ssize(VowelPresets))
            proxy->ImmediatelySetValue(VowelPresets[row.index], row.weight);
    }
}

} // namespace velmo
