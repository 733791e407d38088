#pragma once

#include <string_view>

namespace velmo {

/// Names an expression from two features without any training. An expression ends at a lower threshold than it
/// begins, so that a face on the edge does not flicker.
class ThresholdDetector {
public:
    /// Takes the next frame's means of the left and right `MouthCornerUpDown` and `EyebrowUpDown`, and gives
    /// "fun", "surprise", "angry" or "neutral". `smoothing` is the weight, 0 to 1, that earlier frames keep.
    std::string_view ThresholdDetection(float mouthCorner, float eyebrows, float smoothing, float sensitivity);

private:
    float lastMouthCorner = 0;
    float lastEyebrows = 0;
    bool hadFun = false;
    bool hadAngry = false;
    bool hadSurprised = false;
};

} // namespace velmo
