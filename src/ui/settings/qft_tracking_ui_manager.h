#pragma once

#include "platform/controls/button.h"

namespace velmo {

class MiensoFaceManager;

/// The two buttons beside the own avatar on the desktop.
class QFTTrackingUIManager : public Component {
public:
    /// When not set, the scene's.
    Handle<MiensoFaceManager> miensoFaceManager;
    Handle<Button> restartCameraButton;
    Handle<Button> calibrationButton;

private:
    void Start() override;
};

} // namespace velmo
