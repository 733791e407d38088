#pragma once

#include "ui/picker/velmo_thumbnail_selection_manager.h"

namespace velmo {

/// The panel of one selection phase. It reports every pick at once, for the preview, and the decision separately.
class VelmoItemSelectionUIManager : public Component {
public:
    Handle<VelmoThumbnailSelectionManager> thumbnailSelectionManager;
    Handle<Button> decideButton;
    /// Only the background panel has one.
    Handle<Button> addFileButton;

    Event<int> OnSelectionUpdated;
    Event<> OnSelectionDecided;

    void Init(std::vector<Sprite> images, int selectedIndex);

private:
    void Start() override;

    void HandleItemSelected(int index);
    void HandleDecideButtonClicked();
    Routine HandleAddFileButtonClicked();

    int cachedIndex = 0;
    RoutineHandle generating_;
};

} // namespace velmo
