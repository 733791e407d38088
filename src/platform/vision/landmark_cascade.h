#pragma once

#include "platform/system/files.h"
#include "platform/vision/gray_image.h"
#include "platform/vision/landmarks.h"

#include <cstdint>
#include <vector>

namespace velmo::vision {

/// An upright square around a face, in pixels.
struct Square {
    Vector2 corner;
    float size = 0;
};

/// The trained landmark predictor: a cascade of regression forests that moves a mean face, step by step, onto the
/// face in a square. Nearly all of its time goes to reading leaves from memory, so the leaves are kept packed, as
/// 16-bit steps, and each level's are fetched only after all of its trees have chosen theirs. Immutable once loaded,
/// so it may be shared between threads.
class LandmarkCascade {
public:
    /// Reads a model in the training library's own format. Throws `FileError` when the file cannot be read or holds
    /// no model of the 68 landmarks.
    explicit LandmarkCascade(const Path& file);

    /// Always gives a face's landmarks, whether or not the square holds one, in whole pixels: what lies between is the
    /// model's noise, and a still face is calmer without it. Beyond the image every pixel counts as black.
    Landmarks Predict(const GrayImage& image, const Square& square) const;

private:
    /// Sends the tree to its first child when `pixels[first] - pixels[second] > threshold`, else to its second.
    struct Split {
        std::uint16_t first;
        std::uint16_t second;
        float threshold;
    };

    struct Level {
        /// Each pixel that the level compares lies at a fixed offset from one landmark of the mean face, turned and
        /// scaled with the face as it stands.
        std::vector<std::uint8_t> anchors;
        std::vector<Vector2> offsets;
        std::size_t trees = 0;
        /// Tree after tree: each tree's splits as a complete binary tree in breadth order, and its leaves.
        std::vector<Split> splits;
        std::vector<std::int16_t> leaves;
        /// A leaf's 16-bit step times this is its step in shares of the square.
        float stepUnit = 0;
    };

    void ReadLevels(std::istream& in);
    void ReadPixels(std::istream& in);

    std::array<Vector2, LandmarkCount> meanFace_;
    std::vector<Level> levels_;
    int depth_ = 0;
};

} // namespace velmo::vision
