/*
 * Applies the stored window size and microphone once at the start, then compares the lip-sync
 * choice and the tracker's state in each frame and applies a method when either has changed.
 */
#include "ui/settings/stored_settings.h"

#include "platform/audio/scene/sound.h"
#include "room/voice/velmo_mic_manager.h"
#include "tracking/desktop/mienso_face_manager.h"
#include "ui/settings/velmo_settings_ui_manager.h"

namespace velmo {
namespace {

constexpr int ByPicture = 0;
constexpr int ByVoice = 1;

} // namespace

void StoredSettings::Start()
{
    faceMesh_ = GetWorld().FindComponent<FaceTrackingManager>();
    if (!simpleVersion)
        VelmoSettingsUIManager::ApplyWindowSize(VelmoSettingsUIManager::StoredWindowSize());

    const std::vector<std::string> microphones = Sound().MicrophoneNames();
    const auto stored = std::ranges::find(microphones, VelmoSettingsUIManager::SelectedMicrophone());
    // A stored microphone that is no longer listed gives way to the first one. With none listed,
    // the stored name stays.
    if (!microphones.empty())
        VelmoSettingsUIManager::SelectMicrophone(stored != microphones.end() ? *stored : microphones.front());
}

void StoredSettings::Update()
{
    const Handle<MiensoFaceManager> face = MiensoFaceManager::Instance();
    const std::pair state(simpleVersion ? ByPicture : VelmoSettingsUIManager::StoredLipSyncMethod(),
                          face ? face->IsTrackerRunning() : faceMesh_ && faceMesh_->SeesFace());
    // Empty at first, so the first frame differs from it and applies a method.
    if (std::exchange(applied_, state) == state)
        return;

    const auto [chosen, trackerRuns] = state;
    // Without a tracker 0 becomes 1, while 1 and 2 stay. The stored choice is untouched, so the
    // picture takes over again once the tracker runs.
    const int method = chosen == ByPicture && !trackerRuns ? ByVoice : chosen;
    if (face)
        face->mouthFollowsPicture = method == ByPicture;
    VelmoMicManager::ChangeLipSyncMethod(method);
}

} // namespace velmo
