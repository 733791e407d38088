/*
 * Goes through the steps before the room: picks an avatar, picks or adds a background if that
 * panel is shown, and stops at the entry panel. Picking turns pages as a person would, and waits
 * on the window between clicks so that the next one meets a settled panel.
 */
#include "visitor/visitor.h"

#include "room/sync/velmo_background_manager.h"
#include "tracking/avatar/avatar_rig.h"
#include "ui/picker/velmo_thumbnail_selection_manager.h"

#include <QFileDialog>
#include <QLineEdit>

namespace velmo::test {

void Visitor::Prepare()
{
    Pick("AvatarPanel", plan_.avatar);
    window_.WaitFrames(2);
    // Waits for the avatar's meshes only when pictures are saved, since otherwise nobody would see
    // it missing.
    if (!plan_.screenshots.empty())
        window_.WaitUntil("the avatar", [] { return !Camera::WithTag(MyAvatarCameraTag)->Capture().meshes.empty(); });
    Photograph("avatar");
    window_.Click("AvatarPanel/DecideButton");

    if (window_.Shows("BackgroundPanel")) {
        Pick("BackgroundPanel", plan_.background);
        if (!plan_.backgroundFile.empty())
            AddBackgroundFile();
        Photograph("background");
        window_.Click("BackgroundPanel/DecideButton");
    }
    window_.WaitFor("EnterRoomPanel");

    const World::Scope scope(world_);
    Say(Format("prepared: avatar {} background {}", AvatarManager::Instance()->currentAvatarIndex,
               VelmoBackgroundManager::Instance()->Index()));
    Photograph("entry");
}

// Without an index the panel's own choice stays, but the panel is still waited for.
void Visitor::Pick(const std::string& panel, std::optional<int> index)
{
    window_.WaitFor(panel + "/Dot");
    if (!index)
        return;
    const std::string thumbnail = Format("{}/Thumbnail{}", panel, *index);
    // Checked before turning pages, because the loop below would otherwise look for a page that
    // may not exist.
    if (!window_.Find(thumbnail))
        throw std::runtime_error(Format("{} has no picture {}", panel, *index));

    const auto picker = window_.Find(panel)->GetComponentInChildren<VelmoThumbnailSelectionManager>();
    // Pages count from 0. With 6 pictures to a page, index 13 would be on page 13 / 6 = 2.
    const int page = *index / VelmoThumbnailSelectionManager::thumbnailsPerPage;
    while (picker->CurrentPage() != page) {
        window_.Click(panel + (picker->CurrentPage() < page ? "/NextPageButton" : "/PreviousPageButton"));
        // Measured in the world's time, so the pause keeps step with the animation and not with
        // the wall clock.
        const double turned = world_.Time() + 0.4;
        window_.WaitUntil("the page to turn", [&] { return world_.Time() > turned; });
    }
    window_.Click(thumbnail);
}

void Visitor::AddBackgroundFile()
{
    // Remembered before the dialog opens, since the added picture is recognised only by differing
    // from this one.
    const Sprite before = window_.Find("Background")->GetComponent<Image>()->sprite;
    window_.Click("AddFileButton");
    QFileDialog* dialog = nullptr;
    window_.WaitUntil("the file dialog", [&] {
        dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        return dialog != nullptr;
    });
    // `selectFile` is ignored once the field has the focus.
    dialog->findChild<QLineEdit*>("fileNameEdit")
        ->setText(QString::fromStdString(std::filesystem::absolute(plan_.backgroundFile)));
    // `accept` is protected in `QFileDialog` but public in `QDialog`; being virtual, the call
    // still reaches the file dialog's own version.
    static_cast<QDialog*>(dialog)->accept();
    window_.WaitUntil(
        "the picture to be added",
        [&] { return VelmoBackgroundManager::Instance()->BackgroundImage().sprite != before; }, 20);
    window_.WaitFrames(1);
    window_.WaitFor("BackgroundPanel/Dot");
}

} // namespace velmo::test
