#pragma once

#include "platform/controls/button.h"
#include "platform/render/camera.h"

namespace velmo {

/// Puts an expression on the own avatar for a moment, by a button or by Shift and a digit, and zooms in on it.
class VelmoFacialUIManager : public Component {
public:
    /// Angry, sad, pleased, joyful and neutral, in this order.
    std::vector<Handle<Button>> facialButtons;
    /// On a phone the buttons are in a panel that this button opens.
    Handle<Button> toggleButton;
    Handle<SceneObject> facialPanel;

    float cameraZoomDurationSec = 2;
    float cameraZoomOutDurationSec = 0.2F;

    void ChangeFacialExpression(int index);

private:
    void OnEnable() override { ResetZoom(); }
    void Start() override;
    void Update() override;
    void OnDisable() override { ResetZoom(); }

    bool MobileMode() const { return toggleButton && facialPanel; }
    Camera& MyAvatarCamera();
    float GetCameraSize() const;
    void ResetZoom();
    Routine Zoom();

    Handle<Camera> _myAvatarCamera;
    bool InZoom = false;
    RoutineHandle _cameraZoomCo;
};

} // namespace velmo
