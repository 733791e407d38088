#pragma once

#include "platform/render/camera.h"

namespace velmo {

/// Sits beside the local player's camera. It steps back from the seat, because from there the neighbours would loom
/// at the picture's edges, and zooms and tilts so that the others' heads and shoulders fill the camera's safe area.
class RoomFraming : public Component {
public:
    /// The height that an avatar's hair reaches, in metres.
    static constexpr float CrownHeight = 1.61F;

    /// The share of its remaining way that a moving seat or view covers in a frame of this length.
    static float GlideShare(float deltaTime);

private:
    void Start() override;
    void Update() override;
    FrameOrder Order() const override { return FrameOrder::Late; }

    /// What must be seen of the seated users, as slopes from the camera: metres aside or up for each metre ahead.
    struct Group {
        float halfWidth = 0;
        float top = 0;
        float chest = 0;
        float hips = 0;
    };

    std::optional<Group> MeasureGroup() const;
    void Frame(const Group& group) const;

    /// Follows the measured group smoothly; empty while the user is alone.
    std::optional<Group> shown_;
};

} // namespace velmo
