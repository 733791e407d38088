#include "tracking/desktop/mienso_vrm_driver.h"

#include "tracking/desktop/expression/mienso_expression.h"
#include "tracking/desktop/mienso_ik_target.h"

namespace velmo {
namespace {

/// Seconds for which the recognizer's last result counts.
constexpr float ExpressionLifetime = 15;

bool HasFullVisemeSet(const BlendShapeProxy& avatar)
{
    constexpr std::array names{"SIL", "CH", "DD", "FF", "KK", "NN", "PP", "RR", "SS", "TH"};
    return std::ranges::all_of(names, [&](const char* name) { return FindCustomClip(avatar, name).has_value(); });
}

} // namespace

void MiensoVRMDriver::Start()
{
    if (!miensoExpression || !miensoIKTarget) {
        log::Error("MiensoVRMDriver needs both miensoExpression and miensoIKTarget");
        SetEnabled(false);
        return;
    }
    InitExpressionMap();
}

void MiensoVRMDriver::InitExpressionMap()
{
    mixer_.SetTable(expressions);
    auto& weightMap = miensoExpression->weightMap.emplace();
    for (const auto& entry : expressions)
        weightMap.emplace(entry->trigger, entry->errorWeight);
}

std::shared_ptr<MiensoVRMExpression> MiensoVRMDriver::GetExpression(const std::string& trigger) const
{
    return mixer_.Find(trigger);
}

void MiensoVRMDriver::Update()
{
    if (!miensoIKTarget->fixedUpdate)
        RunFramePass();
}

void MiensoVRMDriver::FixedUpdate()
{
    if (miensoIKTarget->fixedUpdate)
        RunFramePass();
}

void MiensoVRMDriver::RunFramePass()
{
    if (miensoExpression && miensoExpression->mienso)
        miensoData = miensoExpression->mienso->GetFittingData(miensoExpression->faceId);
    proxy.SetSkip(skipApply);
    proxy.Clear();
    AnalyseNewAvatar();
    if (!skipApply)
        UpdateExpression();
    if (!vrmBlendShapeProxy)
        return;

    const FacePass pass = CurrentPass();
    UpdateBlinks(pass);
    if (const auto opening = mouth_.Update(pass, *this))
        jaw_.Open(animateJawBone ? *opening : 0, jawBoneAnimation.get());

    // Brows on the face mesh are written last, so that no clip that shares their shapes overwrites them.
    if (!brows_.UsesClips())
        proxy.Apply();
    brows_.Update(pass, *this, skipApply);
    if (brows_.UsesClips())
        proxy.Apply();
}

void MiensoVRMDriver::LateUpdate()
{
    if (!skipApplyEyes && gazeTracking && !only30Points && vrmBlendShapeProxy) {
        gaze_.Update(CurrentPass(), *this);
        proxy.Apply();
    }
    if (!skipApplyJaw && jawBoneAnimation)
        jaw_.TurnBone();
    if (skipApply && stillApplyExpressions) {
        proxy.SetSkip(false);
        UpdateExpression();
        proxy.Apply();
        proxy.SetSkip(true);
    }
}

FacePass MiensoVRMDriver::CurrentPass()
{
    return {miensoData.get(), GetWorld().Time(), miensoIKTarget->mirrorMotion, mixer_.Gates(), proxy};
}

void MiensoVRMDriver::AnalyseNewAvatar()
{
    if (std::exchange(lastAvatar, vrmBlendShapeProxy) == vrmBlendShapeProxy)
        return;
    const Handle<Animator> animator = lastAvatar ? lastAvatar->Object().GetComponent<Animator>() : nullptr;
    proxy.UpdateAvatar(lastAvatar, animator);
    jaw_.SetAvatar(animator);
    brows_.SetAvatar(lastAvatar ? BrowShapes::Find(*lastAvatar) : BrowShapes{});
    if (lastAvatar && HasFullVisemeSet(*lastAvatar))
        log::Info("Detected full viseme set on avatar.");
}

void MiensoVRMDriver::UpdateExpression()
{
    if (std::exchange(reloadExpressions, false))
        InitExpressionMap();
    if (!vrmBlendShapeProxy || !miensoExpression) {
        mixer_.SelectNone();
        return;
    }
    if (hotkeys)
        mixer_.ReleaseUntoggled();

    const double now = GetWorld().Time();
    const bool recognized = !only30Points && miensoExpression->IsEnabled()
        && static_cast<float>(now) <= miensoExpression->expressionTime + ExpressionLifetime;
    mixer_.Update(recognized ? miensoExpression->expression : "", now, proxy);
}

void MiensoVRMDriver::UpdateBlinks(const FacePass& pass)
{
    if (!pass.gates.enableBlinking)
        return;
    if (autoBlink || only30Points)
        proxy.AccumulateValue(BlendShapePreset::Blink, eyeBlinker.Blink());
    else
        blinks_.Update(pass, *this, eyeBlinker);
}

} // namespace velmo
