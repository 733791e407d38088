#pragma once

#include "platform/scene/component.h"

namespace velmo {

/// A view onto content that is longer than itself along one axis.
class ScrollView : public Component {
public:
    /// 0 at the content's beginning (left or top) and 1 at its end. Set by code, and by the user's dragging.
    float position = 0;
    /// Lengths along the axis in screen units; written by the window.
    float contentLength = 0;
    float viewportLength = 0;
};

} // namespace velmo
