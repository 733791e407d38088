#pragma once

#include "tracking/mobile/face_tracking_manager.h"

#include <optional>

namespace velmo {

/// Puts the settings panel's stored choices into effect at launch, long before a panel is first opened. While the
/// tracker does not run, or on a phone sees no face, it has the mouth follow the voice whatever was chosen.
class StoredSettings : public Component {
public:
    /// As the panel's: the microphone is then the only choice.
    bool simpleVersion = false;

private:
    void Start() override;
    void Update() override;

    Handle<FaceTrackingManager> faceMesh_;
    /// The chosen lip-sync method, and whether the tracker ran, when a method was last applied.
    std::optional<std::pair<int, bool>> applied_;
};

} // namespace velmo
