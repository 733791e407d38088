/*
 * Decides which expressions show, how strongly, and how much they leave to blinking, visemes and
 * brows. `Update` marks the wanted entry as triggered, asks each entry for its weight, and narrows
 * the gates by those that are visible. It only sets the trigger flag, so `ReleaseUntoggled` has to
 * clear the earlier ones for them to be let go. The entries are shared with the table's owner, not
 * copied.
 */
#include "tracking/desktop/driver/expression_mixer.h"

namespace velmo {
namespace {

constexpr float DefaultTransitionTime = 120;
constexpr float LongestTransitionTime = 1000;
constexpr float NegligibleGain = 0.0005F;
constexpr int VirtualKeyF1 = 112;

} // namespace

ExpressionTable DefaultExpressions()
{
    ExpressionTable table;
    const auto add = [&](std::string trigger, BlendShapePreset preset, float eyebrowWeight) -> MiensoVRMExpression& {
        const auto entry = std::make_shared<MiensoVRMExpression>();
        entry->trigger = std::move(trigger);
        entry->blendShapePreset = preset;
        entry->eyebrowWeight = eyebrowWeight;
        entry->transitionTime = DefaultTransitionTime;
        // The size is read before the entry is added, so "neutral" gets F1 (112) and "surprise" F6
        // (117), each with Shift and Ctrl.
        entry->hotkey = VirtualKeyF1 + static_cast<int>(table.size());
        entry->shiftKey = entry->ctrlKey = true;
        // Refers to the entry itself, not to the vector's slot, so it survives growth of the
        // table.
        return *table.emplace_back(entry);
    };

    // Showing an expression that the user does not have is far worse than missing one.
    add("neutral", BlendShapePreset::Neutral, 1).errorWeight = 50;
    add("fun", BlendShapePreset::Fun, 1);
    add("joy", BlendShapePreset::Joy, 1);
    // An eyebrow weight of 0 silences the tracked brows while the expression shows.
    add("angry", BlendShapePreset::Angry, 0);
    add("sorrow", BlendShapePreset::Sorrow, 0);
    add("surprise", BlendShapePreset::Unknown, 0).customBlendShapeName = "Surprised";
    return table;
}

void ExpressionMixer::SetTable(const ExpressionTable& table)
{
    currentExpression = lastExpression = nullptr;
    expressionMap.clear();
    for (const auto& entry : table) {
        entry->Reset();
        // `emplace` keeps the first entry of a repeated trigger, though the later one has been
        // reset too.
        expressionMap.emplace(entry->trigger, entry);
    }
}

std::shared_ptr<MiensoVRMExpression> ExpressionMixer::Find(const std::string& trigger) const
{
    const auto found = expressionMap.find(trigger);
    return found != expressionMap.end() ? found->second : nullptr;
}

void ExpressionMixer::ReleaseUntoggled()
{
    // Being toggled is not enough: an entry that is not additive is let go as well.
    for (const auto& [trigger, entry] : expressionMap)
        entry->triggered = entry->toggled && entry->additive;
}

void ExpressionMixer::Update(const std::string& trigger, double now, MiensoBlendShapeProxy& proxy)
{
    currentExpression = Find(trigger);
    if (!currentExpression)
        currentExpression = Find("neutral");
    if (currentExpression)
        currentExpression->triggered = true;

    // Starts wide open on each pass. Entries that are still fading out count too: while "angry" is
    // visible beside "joy", the eyebrow weight stays 0.
    gates_ = {};
    // All entries get the same base time in a pass.
    const float baseTransitionTime = BaseTransitionTime();
    for (const auto& [label, entry] : expressionMap) {
        const float weight = entry->GetWeight(baseTransitionTime, now);
        if (weight <= 0)
            continue;
        proxy.AccumulateValue(entry->blendShapeKey, weight);
        gates_.enableBlinking &= entry->enableBlinking;
        gates_.enableVisemes &= entry->enableVisemes;
        gates_.eyebrowWeight = std::min(gates_.eyebrowWeight, entry->eyebrowWeight);
        gates_.visemeFactor = std::min(gates_.visemeFactor, entry->visemeFactor);
    }
    proxy.DisableFaceParts(gates_.eyebrowWeight < NegligibleGain, !gates_.enableBlinking,
                           !gates_.enableVisemes || gates_.visemeFactor < NegligibleGain);
    // From here the two are equal, so they differ in `BaseTransitionTime` only on a pass where the
    // choice has changed.
    lastExpression = currentExpression;
}

float ExpressionMixer::BaseTransitionTime() const
{
    // Also the upper limit: times of 120 and 300 give 120, a lone 2000 gives 1000, and so does
    // having nothing in change.
    float shortest = LongestTransitionTime;
    for (const MiensoVRMExpression* entry : {currentExpression.get(), lastExpression.get()}) {
        if (entry && entry->IsChanging())
            shortest = std::min(shortest, entry->transitionTime);
    }
    return shortest;
}

} // namespace velmo
