#pragma once

#include "tracking/desktop/driver/expression_mixer.h"
#include "tracking/desktop/mienso_data.h"

namespace velmo {

/// What the parts of the driver share in one pass.
struct FacePass {
    /// Null when there is no usable frame.
    const MiensoData* frame = nullptr;
    /// The world's time.
    double now = 0;
    bool mirrorMotion = false;
    ExpressionGates gates;
    MiensoBlendShapeProxy& proxy;
};

} // namespace velmo
