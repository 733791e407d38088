#include "platform/vision/face_follower.h"

#include "platform/base/vector.h"
#include "platform/vision/average_face.h"

namespace velmo::vision {

namespace {

/// An upright cut-out around a face box: the box's size and the margin around it, in pixels.
struct Cut {
    int box;
    int margin;

    Window Around(const Window& faceBox) const
    {
        const float corner = -static_cast<float>(margin) / box;
        return faceBox.Inner({corner, corner}, box);
    }

    GrayImage Take(const GrayImage& image, const Window& faceBox) const
    {
        return Resample(image, Around(faceBox), box + 2 * margin, box + 2 * margin);
    }
};

constexpr Cut LandmarkCut{160, 40};
constexpr Cut ScoreCut{76, 18};
constexpr Cut NearbyCut{80, 90};

/// The predictor's answer jumps with the smallest change of its square; the mean over a few squares is calm.
constexpr Square Squares[FaceFollower::MaxPasses] = {
    {{40, 40}, 160}, {{33, 36}, 168}, {{47, 41}, 152}, {{39, 47}, 156}};

/// Detector scores. The landmarks themselves cannot tell that the face has gone: they fit anything.
constexpr float LostScore = -1.1F;
constexpr float FoundScore = -0.5F;
constexpr float CertainScore = 0.5F;
/// What never looks clearly like a face for this long is a pattern in the room.
constexpr double MaxDoubtSeconds = 4;

/// A face that has moved by less than this share of its box was well inside it.
constexpr float SettledShift = 0.05F;
constexpr int MaxMoves = 3;
constexpr float MinBoxPixels = 20;

/// After so long without a face the search rests between pictures, so that an empty chair does not keep a core busy.
constexpr double EagerSeconds = 3;
constexpr double RestSeconds = 0.4;

Landmarks PredictIn(const FaceModels& models, const GrayImage& cut, const Window& window, const Square& square)
{
    Landmarks landmarks = models.Predict(cut, square);
    for (Vector2& point : landmarks)
        point = window.ToImage(point);
    return landmarks;
}

float Shift(const Window& box, const Window& moved)
{
    return std::max(Length(box.FromImage(moved.origin)), Length(box.FromImage(moved.ToImage({1, 1})) - Vector2{1, 1}));
}

/// Moves the box after the landmarks until it rests, and only there spends the further passes.
Landmarks Settle(const FaceModels& models, const GrayImage& image, Window box, int passes)
{
    for (int move = 0;; ++move) {
        const Window window = LandmarkCut.Around(box);
        const GrayImage cut = LandmarkCut.Take(image, box);
        Landmarks mean = PredictIn(models, cut, window, Squares[0]);
        if (const Window moved = FaceBox(mean); Shift(box, moved) > SettledShift && move < MaxMoves) {
            box = moved;
            continue;
        }
        for (int pass = 1; pass < passes; ++pass) {
            const Landmarks more = PredictIn(models, cut, window, Squares[pass]);
            for (int i = 0; i < LandmarkCount; ++i)
                mean[i] = Lerp(mean[i], more[i], 1.0F / (pass + 1));
        }
        return mean;
    }
}

bool IsInView(const Window& box, const GrayImage& image)
{
    const Vector2 centre = box.ToImage({0.5F, 0.5F});
    return Length(box.step) >= MinBoxPixels && centre.x >= 0 && centre.x < image.width && centre.y >= 0
        && centre.y < image.height;
}

float ToConfidence(float score)
{
    return Ramp(score, LostScore, CertainScore);
}

bool IsClear(const std::optional<Sighting>& sighting)
{
    return sighting && sighting->confidence >= ToConfidence(FoundScore);
}

} // namespace

FaceFollower::FaceFollower(FaceModels& models, int passes)
    : models_(models)
    , passes_(passes)
{
}

std::optional<Sighting> FaceFollower::Follow(const GrayImage& image, double time)
{
    std::optional<Sighting> sighting;
    if (following_)
        sighting = LookAt(image, *lastBox_, time - lastClear_ < MaxDoubtSeconds ? LostScore : FoundScore);
    // After a quick move the landmarks may have settled on half of the face.
    if (lastBox_ && !IsClear(sighting)) {
        if (const std::optional<Sighting> nearby = LookNear(image, *lastBox_))
            sighting = nearby;
    }
    if (!sighting)
        sighting = Search(image, time);

    following_ = sighting.has_value();
    if (sighting) {
        lastBox_ = FaceBox(sighting->landmarks);
        lastSeen_ = time;
        if (IsClear(sighting))
            lastClear_ = time;
    }
    return sighting;
}

std::optional<Sighting> FaceFollower::LookAt(const GrayImage& image, Window box, float minScore)
{
    const Landmarks landmarks = Settle(models_, image, box, passes_);
    box = FaceBox(landmarks);
    if (!IsInView(box, image))
        return std::nullopt;
    const std::vector<Detection> faces = models_.Detect(ScoreCut.Take(image, box), minScore);
    if (faces.empty())
        return std::nullopt;
    return Sighting{landmarks, ToConfidence(faces.front().score)};
}

std::optional<Sighting> FaceFollower::LookNear(const GrayImage& image, const Window& box)
{
    const std::vector<Detection> faces = models_.Detect(NearbyCut.Take(image, box), FoundScore);
    if (faces.empty())
        return std::nullopt;
    const Square& square = faces.front().square;
    return LookAt(image, NearbyCut.Around(box).Inner(square.corner, 1 / square.size), FoundScore);
}

std::optional<Sighting> FaceFollower::Search(const GrayImage& image, double time)
{
    if (time < nextSearch_)
        return std::nullopt;
    if (time - lastSeen_ > EagerSeconds)
        nextSearch_ = time + RestSeconds;
    const std::optional<Window> box = search_.Find(models_, image);
    return box ? LookAt(image, *box, FoundScore) : std::nullopt;
}

} // namespace velmo::vision
