#pragma once

#include "tracking/desktop/driver/mienso_blend_shape_proxy.h"
#include "tracking/desktop/driver/mienso_vrm_expression.h"

namespace velmo {

using ExpressionTable = std::vector<std::shared_ptr<MiensoVRMExpression>>;

/// Neutral, fun, joy, angry, sorrow and surprise.
ExpressionTable DefaultExpressions();

/// What the shown expressions leave to the other parts of the face.
struct ExpressionGates {
    bool enableBlinking = true;
    bool enableVisemes = true;
    float eyebrowWeight = 1;
    float visemeFactor = 1;
};

/// Cross-fades from the expression that was wanted to the one that is.
class ExpressionMixer {
public:
    /// The triggers must differ from each other.
    void SetTable(const ExpressionTable& table);
    /// Null for an unknown trigger.
    std::shared_ptr<MiensoVRMExpression> Find(const std::string& trigger) const;

    /// Lets go of every expression that is not toggled on.
    void ReleaseUntoggled();
    /// Fades towards `trigger`, or towards "neutral" when it names no entry, and writes the weights to `proxy`.
    void Update(const std::string& trigger, double now, MiensoBlendShapeProxy& proxy);
    void SelectNone() { currentExpression = nullptr; }

    /// Wide open while no expression is current.
    ExpressionGates Gates() const { return currentExpression ? gates_ : ExpressionGates{}; }

private:
    float BaseTransitionTime() const;

    std::map<std::string, std::shared_ptr<MiensoVRMExpression>> expressionMap;
    std::shared_ptr<MiensoVRMExpression> currentExpression;
    std::shared_ptr<MiensoVRMExpression> lastExpression;
    ExpressionGates gates_;
};

} // namespace velmo
