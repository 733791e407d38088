/*
 * Builds pages of thumbnails over several frames and keeps one current page, which arrow buttons,
 * flicks and drags change through GoToPage. The scroll view's position runs from 0 at the first
 * page to 1 at the last. When a touch ends, it is tested for a flick first and otherwise settles
 * on the nearest page. Outlines, dots and arrow buttons follow one frame later through
 * RefreshPages, which reads the state as it is by then.
 */
#include "ui/picker/velmo_thumbnail_selection_manager.h"

#include "platform/controls/builders.h"
#include "platform/controls/modal_layer.h"
#include "platform/scene/world.h"

namespace velmo {

namespace {

/// A flick travels more than this many screen units within this many seconds.
constexpr float flickThreshold = 50;
constexpr double LongestFlick = 0.5;
constexpr float PageTurnSeconds = 0.3F;

} // namespace

void VelmoThumbnailSelectionManager::Start()
{
    const auto bind = [this](Button& button, int direction) {
        button.onClick.Subscribe(this, [this, direction] {
            // Makes a release handled in the same frame skip its snap, which would otherwise pull
            // the view back to the page still in sight.
            buttonClicked = true;
            SwitchPage(direction);
        });
    };
    bind(*prevPageButton, -1);
    bind(*nextPageButton, +1);
}

Routine VelmoThumbnailSelectionManager::GenerateThumbnails(std::vector<Sprite> thumbnails, int selectedIndex)
{
    DeleteAll();
    _currentIndex = selectedIndex;
    log::Info("ページ幅={0}", scrollRect->viewportLength);
    for (int i = 0; i < std::ssize(thumbnails); ++i) {
        // With 5 to a page, thumbnails 0 to 4 share the first page and number 5 opens the second.
        if (i % thumbnailsPerPage == 0)
            pages.emplace_back(thumbnailParent->AddChild("Page"));
        SceneObject& cell = pages.back()->Instantiate(thumbnailTemplate, Format("Thumbnail{}", i));
        auto& item = *cell.GetComponent<VelmoThumbnailSelectionItem>();
        item.button->Caption()->text = Format("{}番目の画像", i + 1);
        // Compares with the member rather than the argument, so a click during the build carries
        // over to the cells still to come.
        item.Initialize(thumbnails[i], i == _currentIndex, {this, [this, i] { OnClickThumbnail(i); }});
        co_await NextFrame();
    }
    log::Info("コンテンツ幅={0}", scrollRect->contentLength);

    for (int page = 0; page < PageCount(); ++page)
        AddImage(*dotParent, "Dot", inactiveDotSprite);
    // Index 7 opens page 7 / 5 = 1. With no thumbnails the upper bound is raised from -1 to 0,
    // since clamp needs its bounds in order.
    currentPage = std::clamp(_currentIndex / thumbnailsPerPage, 0, std::max(PageCount() - 1, 0));
    UpdatePage();
    // The click that opened this panel has ended here too, and its snap would pull the view back to the first page.
    move_.Stop();
    scrollRect->position = ScrollPositionOf(currentPage);
}

void VelmoThumbnailSelectionManager::DeleteAll()
{
    // The list is emptied before its objects are destroyed, so PageCount starts again from 0 for
    // the new pages.
    for (const Handle<SceneObject>& page : std::exchange(pages, {}))
        page->Destroy();
    for (SceneObject* dot : dotParent->Children())
        dot->Destroy();
}

float VelmoThumbnailSelectionManager::ScrollPositionOf(int page) const
{
    // Three pages sit at 0, 0.5 and 1. A single page has nothing to scroll, and the division would
    // be by zero.
    return PageCount() > 1 ? static_cast<float>(page) / static_cast<float>(PageCount() - 1) : 0;
}

void VelmoThumbnailSelectionManager::OnClickThumbnail(int index)
{
    log::Info("サムネイル[{0}]をクリック", index);
    OnThumbnailClick.Raise(index);
    _currentIndex = index;
    UpdatePage();
}

void VelmoThumbnailSelectionManager::UpdatePage()
{
    // In the next frame, when the pages and dots of an earlier list are gone. The panel may be hidden by then.
    StartTask(CallAfter(0, [this] { RefreshPages(); }));
}

void VelmoThumbnailSelectionManager::RefreshPages()
{
    for (int page = 0; page < PageCount(); ++page) {
        int index = page * thumbnailsPerPage;
        for (const auto& item : pages[page]->GetComponentsInChildren<VelmoThumbnailSelectionItem>()) {
            // The index counts on through the page's cells, so they have to come in the order in
            // which they were added.
            item->UpdateSelection(index++ == _currentIndex);
            // Keeps the keyboard focus from wandering to thumbnails that are out of sight.
            item->button->interactable = page == currentPage;
        }
    }
    for (int dot = 0; dot < dotParent->ChildCount(); ++dot)
        dotParent->Child(dot).GetComponent<Image>()->sprite = dot == currentPage ? activeDotSprite : inactiveDotSprite;
    prevPageButton->interactable = currentPage > 0;
    nextPageButton->interactable = currentPage < PageCount() - 1;
}

void VelmoThumbnailSelectionManager::Update()
{
    if (!ModalLayer::Covers(Object())) {
        for (const Touch& touch : GetWorld().input.Touches())
            HandleTouch(touch);
    }
    // Cleared after the touches, because their end has to see it, and also while the panel is
    // covered, so that an old click cannot cancel a later snap.
    buttonClicked = false;
}

void VelmoThumbnailSelectionManager::HandleTouch(const Touch& touch)
{
    switch (touch.phase) {
    case Touch::Phase::Began: touchStartPos = touch.position; break;
    case Touch::Phase::Moved:
        // The time counts from the first movement, so resting the finger before a flick does not
        // make it too slow.
        if (!std::exchange(isSwiping, true))
            touchStartTime = GetWorld().Time();
        break;
    case Touch::Phase::Ended:
        touchEndPos = touch.position;
        isSwiping = false;
        // The flick has to be tested before the snap, which reads and clears the flag it sets.
        DetectFlick();
        SnapToClosestPage();
        break;
    }
}

void VelmoThumbnailSelectionManager::DetectFlick()
{
    const float travel = touchEndPos.x - touchStartPos.x;
    if (std::abs(travel) <= flickThreshold || GetWorld().Time() - touchStartTime > LongestFlick)
        return;
    // Moving right leads to the page before. A flick outward from the first or last page leaves
    // the flag unset, so the snap then brings the view back.
    isFlicked = travel > 0 ? currentPage > 0 : currentPage < PageCount() - 1;
    if (isFlicked)
        SwitchPage(travel > 0 ? -1 : +1);
}

void VelmoThumbnailSelectionManager::SnapToClosestPage()
{
    if (std::exchange(isFlicked, false) || buttonClicked) {
        log::Info("ボタンクリックまたはフリックを検知したのでページスナップ処理をキャンセル");
        return;
    }
    // With 4 pages, a position of 0.3 gives 0.3 * 3 = 0.9 and so page 1.
    log::Info("ページにスナップ");
    // Halves go to the even page.
    GoToPage(static_cast<int>(std::lrint(scrollRect->position * static_cast<float>(PageCount() - 1))));
}

void VelmoThumbnailSelectionManager::GoToPage(int page)
{
    currentPage = std::clamp(page, 0, std::max(PageCount() - 1, 0));
    UpdatePage();
    // A turn still running would keep writing the position against the new one.
    move_.Stop();
    // A task, or hiding the panel in mid-turn would leave it between two pages.
    move_ = StartTask(SmoothMove(scrollRect->position, ScrollPositionOf(currentPage)));
}

Routine VelmoThumbnailSelectionManager::SmoothMove(float start, float end)
{
    for (float t = 0; t < 1;) {
        t += GetWorld().DeltaTime() / PageTurnSeconds;
        // A frame of 0.03 seconds adds 0.1 to t. The last step writes the end itself, so the view
        // stops exactly on the page.
        scrollRect->position = t < 1 ? Lerp(start, end, t) : end;
        co_await NextFrame();
    }
}

} // namespace velmo
