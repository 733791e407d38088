/*
 * Keeps the shown weight of the model's clips and passes the resulting morph target weights to the
 * renderers. Weights are set at once or gathered until `Apply`; both ways end in `Show`, which
 * limits the weight and stops if nothing changed. Clips can share a morph target, so a change to
 * one sums all the clips that touch the target.
 */
#include "platform/avatar/blend_shape_proxy.h"

namespace velmo {

// `states_` is sized through `model_`, because `model` has been moved from by then, so `model_`
// must stay declared before it.
BlendShapeProxy::BlendShapeProxy(std::shared_ptr<const AvatarModel> model,
                                 std::vector<std::vector<Handle<SkinnedMeshRenderer>>> renderers)
    : model_(std::move(model))
    , renderers_(std::move(renderers))
    , states_(model_->clips.size())
{
}

float BlendShapeProxy::GetValue(const BlendShapeKey& key) const
{
    const auto clip = IndexOf(key);
    return clip ? states_[*clip].shown : 0;
}

BlendShapeProxy::Values BlendShapeProxy::GetValues() const
{
    Values values;
    values.reserve(states_.size());
    for (std::size_t clip = 0; clip < states_.size(); ++clip)
        values.emplace_back(Clips()[clip].key, states_[clip].shown);
    return values;
}

void BlendShapeProxy::ImmediatelySetValue(const BlendShapeKey& key, float weight)
{
    if (const auto clip = IndexOf(key))
        Show(*clip, weight);
}

void BlendShapeProxy::SetValues(const Values& values)
{
    for (const auto& [key, weight] : values)
        ImmediatelySetValue(key, weight);
}

void BlendShapeProxy::AccumulateValue(const BlendShapeKey& key, float weight)
{
    // Not limited here: 0.7 and 0.6 wait as 1.3 and are shown as 1.
    if (const auto clip = IndexOf(key))
        states_[*clip].accumulated = states_[*clip].accumulated.value_or(0) + weight;
}

void BlendShapeProxy::Apply()
{
    for (std::size_t clip = 0; clip < states_.size(); ++clip) {
        // An accumulated 0 is still shown, while an empty optional leaves the clip alone.
        if (const auto weight = std::exchange(states_[clip].accumulated, std::nullopt))
            Show(clip, *weight);
    }
}

std::optional<std::size_t> BlendShapeProxy::IndexOf(const BlendShapeKey& key) const
{
    const auto found = std::ranges::find(Clips(), key, &BlendShapeClip::key);
    if (found == Clips().end())
        return std::nullopt;
    return found - Clips().begin();
}

void BlendShapeProxy::Show(std::size_t clip, float weight)
{
    // Written so that a weight that is not a number gives 0.
    weight = weight > 0 ? std::min(weight, 1.0F) : 0;
    // The new weight must be stored before the totals are taken, since `TotalWeight` reads it from
    // `states_`.
    if (std::exchange(states_[clip].shown, weight) == weight)
        return;
    for (const BlendShapeClip::Binding& binding : Clips()[clip].bindings) {
        for (const Handle<SkinnedMeshRenderer>& renderer : renderers_[binding.mesh])
            renderer->SetBlendShapeWeight(static_cast<int>(binding.morphTarget), TotalWeight(binding));
    }
}

float BlendShapeProxy::TotalWeight(const BlendShapeClip::Binding& target) const
{
    float total = 0;
    for (std::size_t clip = 0; clip < states_.size(); ++clip) {
        // A binary clip set to 0.4 counts as 0 here, while `GetValue` still returns 0.4.
        const float weight = Clips()[clip].isBinary ? std::round(states_[clip].shown) : states_[clip].shown;
        if (weight == 0)
            continue;
        for (const BlendShapeClip::Binding& binding : Clips()[clip].bindings) {
            // Clips shown at 0.5 and 1, with weights of 100 and 30 for the same target, give 50 +
            // 30 = 80.
            if (binding.mesh == target.mesh && binding.morphTarget == target.morphTarget)
                total += weight * binding.weight;
        }
    }
    return total;
}

} // namespace velmo
