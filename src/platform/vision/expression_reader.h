#pragma once

#include "platform/vision/face.h"
#include "platform/vision/rest_level.h"
#include "platform/vision/view.h"

namespace velmo::vision {

/// Measures brows and mouth against this user's face at rest.
class ExpressionReader {
public:
    Expression Read(const FaceShape& shape, const View& view);

private:
    /// A distance on the face, in decimetres, and how much of the expression's value each decimetre is worth.
    struct Measure {
        RestLevel rest;
        float gain;

        float Read(float distance, bool atRest);
    };

    struct Half {
        Measure browRaise{{0.12F, 0.32F}, 8};
        Measure browSlant{{-0.1F, 0.15F}, 8};
        Measure browArch{{0, 0.16F}, 10};
        Measure cornerRaise{{-0.12F, 0.01F}, 7};
        Measure cornerOut{{0.18F, 0.32F}, 8};
    };

    HalfExpression ReadHalf(Side side, const FaceShape& shape, const View& view, bool mouthAtRest);

    std::array<Half, 2> halves_;
    /// People talk much of the time, so the closed mouth is among the lowest samples.
    Measure mouthOpen_{{0, 0.04F, 0.2F}, 3};
    Measure mouthWide_{{0.4F, 0.6F}, 4};
};

} // namespace velmo::vision
