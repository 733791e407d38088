#pragma once

#include "platform/scene/component.h"

#include <optional>

namespace velmo {

/// Sits on the child of a player object that holds all that is seen of it, and stages another user for this peer's
/// camera: out of sight until seated, gliding to a new seat, and opened up towards the viewer. Somebody who faced the
/// circle's centre squarely would show a neighbour little more than an ear.
class SeatStance : public Component {
private:
    void Update() override;

    /// In the world's frame; empty until the player has a seat.
    std::optional<Vector3> position_;
    Quaternion rotation_;
};

} // namespace velmo
