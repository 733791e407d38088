#pragma once

#include "desktop_tracking/world_fixture.h"
#include "platform/system/files.h"
#include "tracking/desktop/expression/mienso_expression.h"

namespace velmo::test {

/// One of the files that Mono's serializer wrote. Each holds 25 `StoredSample`s of "fun", "neutral" and "驚き".
inline Path ModelFile(std::string_view name)
{
    return Path(MODEL_FILES) / name;
}

inline ExpressionSample StoredSample(int label, int number)
{
    ExpressionSample sample;
    for (int column = 0; column < sample_layout::colsFull; ++column)
        sample.push_back(static_cast<float>((7 * number + 3 * column) % 31) / 32 + (column % 3 == label ? 1.0F : 0.0F));
    return sample;
}

/// The frame that is recorded as `sample`.
inline MiensoData FaceOf(const ExpressionSample& s)
{
    MiensoData face = RestingFace();
    face.rightEyeOpen = s[0];
    face.leftEyeOpen = s[1];
    face.translation = {s[2], s[3], s[4]};
    face.rawQuaternion = {s[5], s[6], s[7], s[8]};
    face.rawEuler = {s[9], s[10], s[11]};
    for (int point = 0; point < 66; ++point)
        face.points3D[point] = {s[12 + 3 * point], s[13 + 3 * point], s[14 + 3 * point]};
    std::array<float, 14> features{};
    std::copy(s.begin() + 210, s.end(), features.begin());
    face.features = std::bit_cast<MiensoFeatures>(features);
    return face;
}

class RecognizerWorld : public ReceiverWorld {
protected:
    /// One frame in one update.
    void ShowSample(int label, int number = 0) { Show(FaceOf(StoredSample(label, number)), FrameTime); }

    MiensoExpression& recognizer = object.AddComponent<MiensoExpression>();
};

} // namespace velmo::test
