#pragma once

#include "platform/audio/scene/lip_sync_analyzer.h"

#include <string>

namespace velmo {

/// Turns an analyser's results into a smoothly moving weight for each phoneme, and applies them after the face
/// tracking has had its turn.
class LipSyncBlendShape : public Component {
public:
    struct Row {
        std::string phoneme;
        /// Which mouth shape shows it: 0 to 4 for A, I, U, E and O, or -1 for none.
        int index = -1;
        /// From 0 to 1.
        float weight = 0;
    };

    std::vector<Row> blendShapes;

    /// The handler for `LipSyncAnalyzer::onLipSyncUpdate`. A result counts for one frame.
    void OnLipSyncUpdate(LipSyncResult result) { result_ = result; }

protected:
    virtual void OnApplyBlendShapes() = 0;

    void LateUpdate() override;
    void OnDisable() override;
    FrameOrder Order() const override { return FrameOrder::Early; }

private:
    LipSyncResult result_;
};

} // namespace velmo
