#pragma once

#include "tools/presets/character.h"
#include "tools/presets/modelling/mesh.h"

namespace velmo::presets {

/// Where a point of the head is on the body. All parts of the head are modelled about its centre, at a common size.
Vector3 OnBody(const FaceLook& look, Vector3 point);
Mesh OnBody(const FaceLook& look, Mesh mesh);

inline constexpr float CrownHeight = 0.125F;
/// The height at which the skull is widest.
inline constexpr float TempleHeight = 0.02F;
inline constexpr float ChinHeight = -0.124F;
inline constexpr float HeadHalfWidth = 0.108F;
inline constexpr Vector2 LeftEyeCentre{0.047F, -0.023F};
inline constexpr float NoseHeight = -0.056F;
inline constexpr float MouthHeight = -0.083F;

/// The bare head as a smooth surface, on which the features are laid out as in a drawing seen from the front.
class HeadShape {
public:
    explicit HeadShape(const FaceLook& look);

    /// `azimuth` is in degrees from the nose toward the left ear.
    Vector3 Around(float azimuth, float height) const;

    /// The point of the face behind a point of the drawing, `lift` metres nearer to the viewer.
    Vector3 OnFace(Vector2 point, float lift = 0) const;

    /// A brush stroke of one colour on the face. Its line and width are given for t from 0 to 1.
    Mesh Stroke(const std::function<Vector2(float)>& line, const std::function<float(float)>& width, float lift,
                Vector2 uv, int steps) const;

private:
    struct Section {
        float halfWidth;
        float centre;
        float front;
        float back;
    };

    Section SectionAt(float height) const;

    float jaw_;
    float nose_;
};

} // namespace velmo::presets
