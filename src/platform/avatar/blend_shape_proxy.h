#pragma once

#include "platform/avatar/avatar_model.h"
#include "platform/render/skinned_mesh_renderer.h"

namespace velmo {

/// Sets an avatar's face by its blend-shape clips. Weights are kept within 0 to 1. A key for which the avatar has
/// no clip is ignored and reads as 0.
class BlendShapeProxy : public Component {
public:
    using Values = std::vector<std::pair<BlendShapeKey, float>>;

    /// `renderers` lists, for each of the model's meshes, the renderers that show it.
    BlendShapeProxy(std::shared_ptr<const AvatarModel> model,
                    std::vector<std::vector<Handle<SkinnedMeshRenderer>>> renderers);

    const std::vector<BlendShapeClip>& Clips() const { return model_->clips; }

    float GetValue(const BlendShapeKey& key) const;
    /// The shown weight of every clip, in the order of `Clips()`.
    Values GetValues() const;

    void ImmediatelySetValue(const BlendShapeKey& key, float weight);
    /// Sets several at once. Anything that was accumulated goes on waiting for `Apply`.
    void SetValues(const Values& values);

    /// Adds to what the next `Apply` shows for this key.
    void AccumulateValue(const BlendShapeKey& key, float weight);
    /// Shows what has been accumulated and empties the accumulator. Other keys keep their weights.
    void Apply();

private:
    struct ClipState {
        float shown = 0;
        std::optional<float> accumulated;
    };

    std::optional<std::size_t> IndexOf(const BlendShapeKey& key) const;
    void Show(std::size_t clip, float weight);
    /// The weight that all clips together give a morph target.
    float TotalWeight(const BlendShapeClip::Binding& target) const;

    std::shared_ptr<const AvatarModel> model_;
    std::vector<std::vector<Handle<SkinnedMeshRenderer>>> renderers_;
    std::vector<ClipState> states_;
};

} // namespace velmo
