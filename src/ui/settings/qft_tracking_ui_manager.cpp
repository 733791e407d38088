/*
 * Wires two buttons straight to the face manager, one restarting its camera and the other
 * calibrating the body.
 */
#include "ui/settings/qft_tracking_ui_manager.h"

#include "tracking/desktop/mienso_face_manager.h"

namespace velmo {

void QFTTrackingUIManager::Start()
{
    // A manager set beforehand takes precedence over the shared instance.
    if (!miensoFaceManager)
        miensoFaceManager = MiensoFaceManager::Instance();
    restartCameraButton->onClick.Subscribe(&*miensoFaceManager, &MiensoFaceManager::StartMiensoFaceCamera);
    calibrationButton->onClick.Subscribe(&*miensoFaceManager, &MiensoFaceManager::ExecBodyCalibration);
}

} // namespace velmo
