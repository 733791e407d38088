#pragma once

#include "platform/render/line_renderer.h"
#include "tracking/desktop/mienso.h"

namespace velmo {

/// Shows one tracked face below its own object: a sphere for each landmark, from red (unsure) to green (sure), lines
/// between neighbours, and a marker for each eye's gaze. A larger sphere stands in until the first frame.
class MiensoShowPoints : public Component {
public:
    /// When not set, the receiver on the same object.
    Handle<Mienso> mienso;
    int faceId = 0;
    /// Read at the start, as are `showGaze` and the materials.
    bool only30Points = false;
    /// Otherwise the points of the camera's picture, laid into x = 0 to 1 and y from 0 upwards.
    bool show3DPoints = true;
    /// Whether the object moves and turns with the head; in 3D only.
    bool applyTranslation = false;
    bool applyRotation = false;
    /// In 3D, a landmark that is no surer than this stays where it was and turns cyan.
    float minConfidence = 0.2F;
    bool showGaze = true;
    std::optional<Material> material;
    /// Needs `lineMaterial`.
    bool showLines = false;
    float lineWidth = 0.01F;
    std::optional<Material> lineMaterial;

protected:
    void Start() override;
    void Update() override;

private:
    static constexpr int PointSlots = MiensoData::nPoints + 2;
    static constexpr int LineCount = MiensoData::nPoints;

    void AddPoints();
    void AddLines();
    int LineStart(int line) const;

    void PlaceInSpace();
    void FollowHead() const;
    /// False for points without a width, which cannot be scaled to one.
    bool PlaceFlat();
    void DrawLines();

    Mienso::Frame miensoData;
    std::array<Handle<MeshRenderer>, PointSlots> points_;
    std::array<Handle<LineRenderer>, LineCount> lineRenderers_;
    Handle<SceneObject> centerBall;
    /// The time of the last frame that was shown.
    double updated = 0;
    int total = PointSlots;
};

} // namespace velmo
