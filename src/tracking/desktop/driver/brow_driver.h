#pragma once

#include "tracking/desktop/driver/brow_shapes.h"
#include "tracking/desktop/driver/face_channel.h"
#include "tracking/desktop/driver/face_pass.h"

namespace velmo {

struct BrowSettings {
    float eyebrowStrength = 1;
    /// The weight of the previous value against a new one, 0 to 1.
    float eyebrowSmoothing = 0.65F;
    /// The measured value that counts as rest, between -1 and 1.
    float eyebrowZero = 0;
    float eyebrowSensitivity = 1;
};

/// Raises and lowers the brows. They follow only a quick change, so that the measurement's drift does not show.
class BrowDriver {
public:
    void SetAvatar(BrowShapes shapes);
    bool UsesClips() const { return shapes_.browClips.has_value(); }

    /// Weights of a face mesh do not pass through the proxy, so `skipMesh` stands for its skip flag.
    void Update(const FacePass& pass, const BrowSettings& settings, bool skipMesh);

private:
    void Show(const FacePass& pass, float strength, bool skipMesh) const;
    float NextTarget(const MiensoData& frame, const BrowSettings& settings);

    BrowShapes shapes_;
    FaceChannel<BrowShapes::Count> states_;
    /// -1 to 1.
    float lastBrowUpDown = 0;
    /// Frames for which a move goes on without a quick change.
    int eyebrowIsMoving = 0;
};

} // namespace velmo
