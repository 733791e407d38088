#pragma once

#include "platform/render/gl/camera_view.h"
#include "platform/view/object_view.h"

namespace velmo {

/// Lets QML show a camera. Call one of its methods whenever the scene has stepped.
class CameraItem : public CameraView {
    Q_OBJECT

public:
    using CameraView::CameraView;

    /// The camera on the node's object.
    Q_INVOKABLE void showCameraOf(velmo::ObjectView* node);
    /// The main camera of the node's world.
    Q_INVOKABLE void showMainCamera(velmo::ObjectView* node);
};

} // namespace velmo
