/*
 * Progress reports from the background manager drive the bars. Both update methods hand the slot
 * for their bar to ShowProgress, which creates the bar on the first report and reuses it
 * afterwards. At a progress of 1 a delayed call is started that takes the bar away.
 */
#include "ui/image_sharing/velmo_image_sharing_ui_manager.h"

#include "room/sync/velmo_background_manager.h"

namespace velmo {

namespace {

constexpr double LingerSeconds = 1;

void Remove(Handle<ImageSharingUI>& bar)
{
    // The handle is emptied before the object is destroyed, so the slot counts as free and the
    // next report builds a new bar.
    if (bar)
        std::exchange(bar, {})->Object().Destroy();
}

} // namespace

void VelmoImageSharingUIManager::Start()
{
    VelmoBackgroundManager& backgrounds = *VelmoBackgroundManager::Instance();
    backgrounds.OnImageSend.Subscribe(this, &VelmoImageSharingUIManager::UpdateSendProgress);
    backgrounds.OnImageReceived.Subscribe(this, &VelmoImageSharingUIManager::UpdateReceiveProgress);
}

void VelmoImageSharingUIManager::Clear()
{
    log::Info("画像共有進捗UIを全削除");
    for (auto& [id, bar] : sendUIDictionary)
        Remove(bar);
    sendUIDictionary.clear();
    Remove(_receiveUI);
}

void VelmoImageSharingUIManager::UpdateSendProgress(const std::string& id, float progress)
{
    log::Info("UpdateSendProgress ID={0} progress={1}", id, progress);
    // An unknown ID gets an empty entry here, which ShowProgress fills through the reference.
    ShowProgress(sendUIDictionary[id], ImageSharingMode::Send, progress);
    if (progress < 1)
        return;
    log::Info("Send Progress with ID {} completed.", id);
    StartRoutine(CallAfter(LingerSeconds, [this, id] {
        // The entry may have gone during the wait, since Clear empties the map; extract then
        // returns nothing and no bar is touched.
        if (auto entry = sendUIDictionary.extract(id))
            Remove(entry.mapped());
    }));
}

void VelmoImageSharingUIManager::UpdateReceiveProgress(float progress)
{
    log::Info("UpdateReceiveProgress progress={0}", progress);
    ShowProgress(_receiveUI, ImageSharingMode::Receive, progress);
    if (progress < 1)
        return;
    log::Info("Receive progress completed.");
    StartRoutine(CallAfter(LingerSeconds, [this] { Remove(_receiveUI); }));
}

void VelmoImageSharingUIManager::ShowProgress(Handle<ImageSharingUI>& bar, ImageSharingMode mode, float progress) const
{
    if (!bar) {
        bar = uiParent->Instantiate(barTemplate, "TransferBar").GetComponent<ImageSharingUI>();
        bar->Init(mode);
    }
    bar->UpdateProgress(progress);
}

} // namespace velmo
