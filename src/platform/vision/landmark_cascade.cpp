/*
 * Reads a trained cascade of regression trees from a dlib file and uses it to move a mean face
 * onto the face in a square. The constructor checks the counts and indices and packs the trees
 * into flat arrays, which lets `Predict` index them without checks of its own. In `Predict`, each
 * level samples pixels around the shape so far, lets every tree choose a leaf by comparing pairs
 * of them, and adds the chosen leaves to the shape before the next level samples again.
 */
#include "platform/vision/landmark_cascade.h"

#include "platform/vision/window.h"

#include <bit>
#include <cmath>
#include <fstream>
#include <limits>

#include <dlib/image_processing/shape_predictor.h>

namespace velmo::vision {

namespace {

constexpr int Coordinates = 2 * LandmarkCount;
constexpr int MaxDepth = 10;
/// Far beyond any trained model, and small enough that a damaged count is refused before memory is taken.
constexpr unsigned long MaxLevels = 100;
// Also keeps the sums in `Predict` within 32 bits: 10,000 leaves of at most 32,767 steps reach
// 327,670,000.
constexpr unsigned long MaxTreesPerLevel = 10'000;
// Pixel indices are stored in 16 bits, so larger ones must be refused before they are narrowed.
constexpr unsigned long MaxPixelsPerLevel = std::numeric_limits<std::uint16_t>::max();
constexpr float LargestStep = std::numeric_limits<std::int16_t>::max();
constexpr std::size_t CacheLine = 64;

/// Thrown while reading, and turned into one `FileError`: the library's own texts are traces of C++ type names.
struct NotAModel : std::runtime_error {
    NotAModel()
        : std::runtime_error("not a model")
    {
    }
};

void Require(bool condition)
{
    if (!condition)
        throw NotAModel();
}

// Checks the count before the caller sizes a vector by it.
unsigned long ReadCount(std::istream& in, unsigned long most)
{
    unsigned long count = 0;
    dlib::deserialize(count, in);
    Require(count <= most);
    return count;
}

/// Apart, and on plain pointers, so that the compiler adds several steps at a time.
[[gnu::noinline]] void AddLeaf(std::int32_t* __restrict sum, const std::int16_t* __restrict leaf)
{
    for (int k = 0; k < Coordinates; ++k)
        sum[k] += leaf[k];
}

} // namespace

LandmarkCascade::LandmarkCascade(const Path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw FileError(file, "the face model cannot be opened");
    try {
        int version = 0;
        dlib::deserialize(version, in);
        Require(version == 1);
        dlib::matrix<float, 0, 1> mean;
        dlib::deserialize(mean, in);
        Require(mean.size() == Coordinates);
        for (int i = 0; i < LandmarkCount; ++i)
            meanFace_[i] = {mean(2 * i), mean(2 * i + 1)};
        // The order is that of the file, and `ReadPixels` also needs the levels: it fills them in
        // and checks their splits.
        ReadLevels(in);
        ReadPixels(in);
    } catch (const std::exception&) {
        throw FileError(file, "not a model of 68 face landmarks");
    }
}

void LandmarkCascade::ReadLevels(std::istream& in)
{
    levels_.resize(ReadCount(in, MaxLevels));
    Require(!levels_.empty());
    std::vector<dlib::impl::regression_tree> trees;
    for (Level& level : levels_) {
        trees.resize(ReadCount(in, MaxTreesPerLevel));
        Require(!trees.empty());
        // Taken over all trees of the level, because they share one step unit. This is why the
        // trees are read in full before any is packed.
        float largest = 0;
        for (dlib::impl::regression_tree& tree : trees) {
            deserialize(tree, in); // found beside the tree's type
            const std::size_t leaves = tree.leaf_values.size();
            // The first tree of the first level sets the depth for the whole cascade. 16 leaves
            // give depth 4, and every later tree must then have 16 leaves and 15 splits, or the
            // fixed strides in `Predict` would land in the wrong tree.
            if (depth_ == 0) {
                Require(leaves >= 2 && leaves <= std::size_t{1} << MaxDepth && std::has_single_bit(leaves));
                depth_ = std::countr_zero(leaves);
            }
            Require(leaves == std::size_t{1} << depth_ && tree.splits.size() == leaves - 1);
            for (const dlib::matrix<float, 0, 1>& leaf : tree.leaf_values) {
                Require(leaf.size() == Coordinates);
                for (const float step : leaf) {
                    // An infinite or NaN step would spoil the unit and has no defined conversion
                    // to an integer.
                    Require(std::isfinite(step));
                    largest = std::max(largest, std::abs(step));
                }
            }
        }
        level.trees = trees.size();
        // Rounding each step to 1/32767 of the level's largest moves a landmark by far less than a pixel in all.
        level.stepUnit = largest > 0 ? largest / LargestStep : 1;
        level.splits.reserve(trees.size() * trees.front().splits.size());
        level.leaves.reserve(trees.size() * trees.front().leaf_values.size() * Coordinates);
        for (const dlib::impl::regression_tree& tree : trees) {
            for (const dlib::impl::split_feature& split : tree.splits) {
                Require(split.idx1 < MaxPixelsPerLevel && split.idx2 < MaxPixelsPerLevel);
                level.splits.push_back(
                    {static_cast<std::uint16_t>(split.idx1), static_cast<std::uint16_t>(split.idx2), split.thresh});
            }
            for (const dlib::matrix<float, 0, 1>& leaf : tree.leaf_values) {
                for (const float step : leaf) {
                    const float steps = step / level.stepUnit;
                    // The cast cuts towards zero, so half a step is added away from zero first:
                    // -16383.5 becomes -16384. The largest step becomes 32767 and still fits.
                    level.leaves.push_back(static_cast<std::int16_t>(steps + (steps < 0 ? -0.5F : 0.5F)));
                }
            }
        }
    }
}

void LandmarkCascade::ReadPixels(std::istream& in)
{
    std::vector<std::vector<unsigned long>> anchors;
    std::vector<std::vector<dlib::vector<float, 2>>> offsets;
    dlib::deserialize(anchors, in);
    dlib::deserialize(offsets, in);
    Require(anchors.size() == levels_.size() && offsets.size() == levels_.size());
    for (std::size_t i = 0; i < levels_.size(); ++i) {
        Level& level = levels_[i];
        // An anchor and an offset of the same index together describe one pixel to sample.
        Require(anchors[i].size() == offsets[i].size() && anchors[i].size() <= MaxPixelsPerLevel);
        for (std::size_t j = 0; j < anchors[i].size(); ++j) {
            // An anchor is the index of a landmark, so this bound also makes it fit into 8 bits.
            Require(anchors[i][j] < LandmarkCount && std::isfinite(offsets[i][j].x())
                    && std::isfinite(offsets[i][j].y()));
            level.anchors.push_back(static_cast<std::uint8_t>(anchors[i][j]));
            level.offsets.push_back({offsets[i][j].x(), offsets[i][j].y()});
        }
        // Can only be checked now that the level's pixel count is known. `Predict` looks both
        // pixels up unchecked for every split.
        for (const Split& split : level.splits)
            Require(split.first < level.anchors.size() && split.second < level.anchors.size());
    }
}

Landmarks LandmarkCascade::Predict(const GrayImage& image, const Square& square) const
{
    const std::size_t splitsPerTree = (std::size_t{1} << depth_) - 1;
    const std::size_t leafSize = Coordinates;
    // Held in shares of the square until the end, so the same steps serve a square of any size.
    std::array<Vector2, LandmarkCount> shape = meanFace_;
    std::vector<float> pixels;
    std::vector<const std::int16_t*> chosen;
    for (const Level& level : levels_) {
        // The offsets turn and grow with the face as it stands: the best fit of the mean face onto it.
        const Vector2 turn = FitWindow(meanFace_, shape).step;
        // `turn` rotated by a quarter, so that offsets keep their place on a tilted face. For an
        // upright one, (1, 0) gives (0, 1).
        const Vector2 across{-turn.y, turn.x};
        pixels.resize(level.anchors.size());
        for (std::size_t i = 0; i < pixels.size(); ++i) {
            const Vector2 offset = level.offsets[i];
            const Vector2 share = shape[level.anchors[i]] + turn * offset.x + across * offset.y;
            const Vector2 at = square.corner + share * square.size;
            const float x = std::floor(at.x + 0.5F);
            const float y = std::floor(at.y + 0.5F);
            // Tested while still floating point, as converting a value beyond the integer's range
            // is undefined. A face may reach over the image's edge; pixels out there count as
            // black.
            const bool inside =
                x >= 0 && y >= 0 && x < static_cast<float>(image.width) && y < static_cast<float>(image.height);
            pixels[i] = inside ? image.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width)
                                              + static_cast<std::size_t>(x)]
                               : 0;
        }

        // All trees choose first, so that their leaves are read from memory side by side rather than one by one.
        chosen.resize(level.trees);
        for (std::size_t tree = 0; tree < level.trees; ++tree) {
            const Split* splits = &level.splits[tree * splitsPerTree];
            std::size_t node = 0;
            for (int step = 0; step < depth_; ++step) {
                const Split& split = splits[node];
                // The tree lies in an array without pointers: the children of node n are 2n + 1,
                // taken when the difference exceeds the threshold, and 2n + 2.
                node = 2 * node + (pixels[split.first] - pixels[split.second] > split.threshold ? 1 : 2);
            }
            // After the last step `node` is past the splits, and what exceeds their number is the
            // leaf. At depth 2 the path 0, 2, 5 ends at leaf 5 - 3 = 2; in tree 1 that is leaf 1 *
            // 4 + 2 = 6 of the level.
            chosen[tree] = &level.leaves[(tree * (splitsPerTree + 1) + node - splitsPerTree) * leafSize];
            for (std::size_t line = 0; line < leafSize * sizeof(std::int16_t); line += CacheLine)
                __builtin_prefetch(reinterpret_cast<const char*>(chosen[tree]) + line);
        }
        // Summed as whole numbers and scaled once at the end. The shape moves only after all trees
        // have chosen, since they all compare pixels sampled around the same shape.
        std::array<std::int32_t, Coordinates> sum{};
        for (const std::int16_t* leaf : chosen)
            AddLeaf(sum.data(), leaf);
        for (int i = 0; i < LandmarkCount; ++i)
            shape[i] =
                shape[i] + Vector2{static_cast<float>(sum[2 * i]), static_cast<float>(sum[2 * i + 1])} * level.stepUnit;
    }

    Landmarks landmarks;
    for (int i = 0; i < LandmarkCount; ++i) {
        const Vector2 at = square.corner + shape[i] * square.size;
        // Rounded to whole pixels but not clamped, so a landmark can lie outside the image.
        landmarks[i] = {std::floor(at.x + 0.5F), std::floor(at.y + 0.5F)};
    }
    return landmarks;
}

} // namespace velmo::vision
