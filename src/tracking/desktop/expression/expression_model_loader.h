#pragma once

#include "tracking/desktop/expression/mienso_expression.h"

namespace velmo {

/// Moves the recognizer on its object from simple mode to the model of its file, if it names one. A file that cannot
/// serve is logged, and simple mode stays. Must be added after the recognizer, so that it starts after it.
class ExpressionModelLoader : public Component {
    void Start() override;
};

} // namespace velmo
