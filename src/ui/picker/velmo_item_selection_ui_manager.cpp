/*
 * Relays a thumbnail list as two separate events: a pick goes out at once with its index, while
 * the decision carries none, so a listener has to remember the last index it received. Init fills
 * the list, and adding a file fills it again with the new image selected.
 */
#include "ui/picker/velmo_item_selection_ui_manager.h"

#include "platform/base/pending.h"
#include "room/sync/velmo_background_manager.h"

namespace velmo {

void VelmoItemSelectionUIManager::Start()
{
    thumbnailSelectionManager->OnThumbnailClick.Subscribe(this, &VelmoItemSelectionUIManager::HandleItemSelected);
    decideButton->onClick.Subscribe(this, &VelmoItemSelectionUIManager::HandleDecideButtonClicked);
    if (addFileButton)
        addFileButton->onClick.Subscribe(this, [this] { StartRoutine(HandleAddFileButtonClicked()); });
}

void VelmoItemSelectionUIManager::Init(std::vector<Sprite> images, int selectedIndex)
{
    // Two fills running at once would both append cells to the same pages, so the earlier one has
    // to end first.
    generating_.Stop();
    // A task, so that a user who decides at once and comes back finds every thumbnail.
    generating_ = StartTask(thumbnailSelectionManager->GenerateThumbnails(std::move(images), selectedIndex));
}

void VelmoItemSelectionUIManager::HandleItemSelected(int index)
{
    cachedIndex = index;
    OnSelectionUpdated.Raise(index);
}

void VelmoItemSelectionUIManager::HandleDecideButtonClicked()
{
    log::Info("Decided avatar with index {0}.", cachedIndex);
    OnSelectionDecided.Raise();
}

Routine VelmoItemSelectionUIManager::HandleAddFileButtonClicked()
{
    VelmoBackgroundManager& backgrounds = *VelmoBackgroundManager::Instance();
    const Pending<int> added;
    backgrounds.StartRoutine(backgrounds.AddLocslBackgroundImage([added](int index) { added.Resolve(index); }));
    const int index = co_await added;
    if (index < 0) {
        log::Info("ファイルの選択をキャンセル");
        co_return;
    }
    log::Info("追加したファイルのインデックスは {0}", index);
    Init(backgrounds.GetAllBackgroundImages(), index);
    // Building the thumbnails raises no selection event, so the added image is reported here as if
    // it had been clicked.
    HandleItemSelected(index);
}

} // namespace velmo
