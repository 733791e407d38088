#pragma once

#include "tracking/avatar/head_target_copy.h"

namespace velmo {

/// The phone's form of the copy: the tracked position is kept inside a small box in front of the seat,
/// `AndroidWidthLimit` to either side, `AndroidHeightLimit` up and down, and at no depth.
class HeadTargetLimitAndCopy : public HeadTargetCopy {
private:
    void Start() override;
    Vector3 Limited(Vector3 position) const override;

    Vector3 minPosition;
    Vector3 maxPosition;
};

} // namespace velmo
