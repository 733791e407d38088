/*
 * Gathers the weights of one pass in a map, then writes them to the avatar's shapes and to the
 * animator's parameters together. Clear opens a pass, AccumulateValue fills it and Apply sends it;
 * the weights stay in the map until the next Clear. Parameters are looked up by upper-cased name
 * in a table that is rebuilt when the animator's controller changes.
 */
#include "tracking/desktop/driver/mienso_blend_shape_proxy.h"

#include "platform/system/text.h"

#include <set>

namespace velmo {
namespace {

// clang-format off
const std::set<std::string_view> browsBlendShapes{
    "BROWS UP", "BROWS DOWN", "BROWINNERUP", "BROWDOWNLEFT", "BROWDOWNRIGHT", "BROWOUTERUPLEFT", "BROWOUTERUPRIGHT",
};
// Entries must be upper case, as they are compared with upper-cased clip names.
const std::set<std::string_view> eyesBlendShapes{
    "BLINK", "BLINK_L", "BLINK_R", "EYELOOKUPLEFT", "EYELOOKUPRIGHT", "EYELOOKDOWNLEFT", "EYELOOKDOWNRIGHT",
    "EYELOOKINLEFT", "EYELOOKINRIGHT", "EYELOOKOUTLEFT", "EYELOOKOUTRIGHT", "EYEBLINKLEFT", "EYEBLINKRIGHT",
    "EYESQUINTRIGHT", "EYESQUINTLEFT", "EYEWIDELEFT", "EYEWIDERIGHT",
};
const std::set<std::string_view> mouthBlendShapes{
    "A", "I", "U", "E", "O", "SIL", "CH", "DD", "FF", "KK", "NN", "PP", "RR", "SS", "TH", "JAWOPEN", "JAWFORWARD",
    "JAWLEFT", "JAWRIGHT", "MOUTHFUNNEL", "MOUTHPUCKER", "MOUTHLEFT", "MOUTHRIGHT", "MOUTHROLLUPPER", "MOUTHROLLLOWER",
    "MOUTHSHRUGUPPER", "MOUTHSHRUGLOWER", "MOUTHCLOSE", "MOUTHSMILELEFT", "MOUTHSMILERIGHT", "MOUTHFROWNLEFT",
    "MOUTHFROWNRIGHT", "MOUTHDIMPLELEFT", "MOUTHDIMPLERIGHT", "MOUTHUPPERUPLEFT", "MOUTHUPPERUPRIGHT",
    "MOUTHLOWERDOWNLEFT", "MOUTHLOWERDOWNRIGHT", "MOUTHPRESSLEFT", "MOUTHPRESSRIGHT", "MOUTHSTRETCHLEFT",
    "MOUTHSTRETCHRIGHT", "TONGUEOUT",
};
// clang-format on

std::string UpperName(const BlendShapeKey& key)
{
    return AsciiUpper(std::string(key.Name()));
}

} // namespace

void MiensoBlendShapeProxy::UpdateAvatar(Handle<BlendShapeProxy> newProxy, Handle<Animator> newAnimator)
{
    proxy = std::move(newProxy);
    animator = std::move(newAnimator);
}

void MiensoBlendShapeProxy::Clear()
{
    CheckAnimatorController();
    if (proxy && !skip) {
        for (const BlendShapeClip& clip : proxy->Clips()) {
            proxy->ImmediatelySetValue(clip.key, 0);
            SetFloat(clip.key, 0);
        }
        // The animator may have a parameter for a key that has no clip.
        for (const auto& [key, weight] : values)
            SetFloat(key, 0);
    }
    // Done even while skipping, so that weights from before the skip do not return after it.
    values.clear();
}

void MiensoBlendShapeProxy::AccumulateValue(const BlendShapeKey& key, float weight)
{
    if (skip)
        return;
    // try_emplace leaves an existing weight alone: 0.3, then 0.7, then 0.5 for one key keep 0.7.
    // The first weight is stored as it is, even below 0.
    float& largest = values.try_emplace(key, weight).first->second;
    largest = std::max(largest, weight);
}

void MiensoBlendShapeProxy::DisableFaceParts(bool brows, bool eyes, bool mouth)
{
    clearPSBrows = brows;
    clearPSEyes = eyes;
    clearPSMouth = mouth;
}

void MiensoBlendShapeProxy::Apply()
{
    // Returning here also keeps a request to disable face parts for a later Apply.
    if (skip || !proxy)
        return;
    CheckAnimatorController();
    // Done before the collected weights go out, so that this pass can still drive a shape of a
    // disabled group.
    if (clearPSBrows || clearPSEyes || clearPSMouth)
        ClearDisabledParts();
    for (const auto& [key, weight] : values) {
        proxy->AccumulateValue(key, weight);
        SetFloat(key, weight);
    }
    proxy->Apply();
}

void MiensoBlendShapeProxy::ClearDisabledParts()
{
    BlendShapeProxy::Values clearKeys;
    for (const BlendShapeClip& clip : proxy->Clips()) {
        const std::string name = UpperName(clip.key);
        if ((clearPSBrows && browsBlendShapes.contains(name)) || (clearPSEyes && eyesBlendShapes.contains(name))
            || (clearPSMouth && mouthBlendShapes.contains(name)))
            clearKeys.emplace_back(clip.key, 0);
    }
    proxy->SetValues(clearKeys);
    DisableFaceParts(false, false, false);
}

void MiensoBlendShapeProxy::CheckAnimatorController()
{
    if (!animator || animator->controller == animatorController)
        return;
    // Holding the controller keeps its address from being reused, so comparing pointers is enough
    // to notice a new one.
    animatorController = animator->controller;
    parameters.clear();
    // Of names that differ only in case, the last one listed is kept.
    for (const AnimatorParameter& parameter : animator->Parameters())
        parameters[AsciiUpper(parameter.name)] = parameter;
}

void MiensoBlendShapeProxy::SetFloat(const BlendShapeKey& key, float weight)
{
    if (!animator || parameters.empty())
        return;
    const auto found = parameters.find(UpperName(key));
    if (found == parameters.end())
        return;
    const auto& [name, type] = found->second;
    // A Bool turns on above one half: 0.5 is off, 0.6 is on. Parameters of other types are left
    // alone.
    if (type == AnimatorParameter::Type::Float)
        animator->SetFloat(name, weight);
    else if (type == AnimatorParameter::Type::Bool)
        animator->SetBool(name, weight > 0.5F);
}

} // namespace velmo
