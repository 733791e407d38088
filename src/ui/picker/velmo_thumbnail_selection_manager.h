#pragma once

#include "platform/controls/scroll_view.h"
#include "platform/scene/input.h"
#include "ui/picker/velmo_thumbnail_selection_item.h"

namespace velmo {

/// Lays sprites out on pages side by side, each as wide as the scroll view, and turns them by buttons, by a flick or
/// by dragging and letting go.
class VelmoThumbnailSelectionManager : public Component {
public:
    static constexpr int thumbnailsPerPage = 5;

    Handle<ScrollView> scrollRect;
    /// The parent of the pages.
    Handle<SceneObject> thumbnailParent;
    /// Adds a `VelmoThumbnailSelectionItem`.
    ObjectTemplate thumbnailTemplate;
    Handle<Button> prevPageButton;
    Handle<Button> nextPageButton;
    Handle<SceneObject> dotParent;
    Sprite activeDotSprite;
    Sprite inactiveDotSprite;

    /// With the thumbnail's position in the list.
    Event<int> OnThumbnailClick;

    /// Rebuilds the pages, one thumbnail a frame, and opens the page of the selected one.
    Routine GenerateThumbnails(std::vector<Sprite> thumbnails, int selectedIndex);

    int CurrentPage() const { return currentPage; }

private:
    void Start() override;
    void Update() override;

    void DeleteAll();
    int PageCount() const { return static_cast<int>(pages.size()); }
    float ScrollPositionOf(int page) const;
    void OnClickThumbnail(int index);
    void UpdatePage();
    void RefreshPages();

    void HandleTouch(const Touch& touch);
    void DetectFlick();
    void SnapToClosestPage();
    void SwitchPage(int direction) { GoToPage(currentPage + direction); }
    void GoToPage(int page);
    Routine SmoothMove(float start, float end);

    std::vector<Handle<SceneObject>> pages;
    int currentPage = 0;
    int _currentIndex = 0;
    RoutineHandle move_;

    Vector2 touchStartPos;
    Vector2 touchEndPos;
    /// When the touch first moved.
    double touchStartTime = 0;
    bool isSwiping = false;
    bool isFlicked = false;
    bool buttonClicked = false;
};

} // namespace velmo
