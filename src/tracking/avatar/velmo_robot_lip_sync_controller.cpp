#include "tracking/avatar/velmo_robot_lip_sync_controller.h"

#include "platform/audio/scene/vrm_lip_sync_blend_shape.h"
#include "platform/scene/scene_object.h"

namespace velmo {

void VelmoRobotLipSyncController::OnApplyBlendShapes()
{
    // The end of an expression enables this component whatever the lip-sync method. Rows that nothing fills would
    // then hold the mouth shut against the face tracking.
    movingMouth_ = phonemeBlendShape->IsEnabled();
    if (!movingMouth_)
        return;
    for (const Row& row : phonemeBlendShape->blendShapes)
        SetVowel(row.phoneme, row.weight);
}

void VelmoRobotLipSyncController::OnDisable()
{
    // Stopped in the middle of a word, the mouth would stay open.
    if (!std::exchange(movingMouth_, false))
        return;
    for (const BlendShapePreset vowel : VowelPresets)
        blendShapeProxy->ImmediatelySetValue(vowel, 0);
}

void VelmoRobotLipSyncController::SetVowel(std::string_view phoneme, float weight) const
{
    for (const BlendShapePreset vowel : VowelPresets) {
        if (NameOf(vowel) == phoneme)
            blendShapeProxy->ImmediatelySetValue(vowel, weight);
    }
}

void AddLipSync(SceneObject& avatar)
{
    // The rows name no shape of their own: the controller alone writes, so that pausing it is enough.
    auto& phonemes = avatar.AddComponent<VrmLipSyncBlendShape>();
    for (const BlendShapePreset vowel : VowelPresets)
        phonemes.blendShapes.push_back({.phoneme = std::string(NameOf(vowel))});
    phonemes.SetEnabled(false);

    auto& controller = avatar.AddComponent<VelmoRobotLipSyncController>();
    controller.phonemeBlendShape = phonemes;
    controller.blendShapeProxy = avatar.GetComponent<BlendShapeProxy>();
    controller.SetEnabled(false);
}

} // namespace velmo
