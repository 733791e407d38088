/*
 * Puts presets and the user's own files into one numbering and shows the chosen one in the
 * background image. The files are listed by a coroutine at start and again after one has been
 * added, so their indices resolve only once that is done. Both ways of updating meet in the sprite
 * overload, which fits the aspect ratio and raises the event.
 */
#include "room/sync/velmo_background_manager.h"

#include "core/game/velmo_game_manager.h"
#include "room/connection/velmo_player_manager.h"
#include "room/sync/velmo_image_sharing_manager.h"

namespace velmo {

const BackgroundConfig& VelmoBackgroundManager::Config()
{
    return VelmoGameManager::Instance()->Config().backgroundConfig;
}

VelmoLocalFileManager& VelmoBackgroundManager::LocalFileManager() const
{
    return *Object().GetComponent<VelmoLocalFileManager>();
}

void VelmoBackgroundManager::Start()
{
    StartRoutine(GetLocalBackgroundImage());
}

void VelmoBackgroundManager::Update()
{
    // Stores the new size while comparing the old one. The initial 0 by 0 differs from any real
    // screen, so the first frame fits the image too.
    if (std::exchange(resolution, GetWorld().screen.size) != GetWorld().screen.size)
        ScaleImageToFit();
}

Routine VelmoBackgroundManager::GetLocalBackgroundImage()
{
    return LocalFileManager().LoadBackgroundImages([this](const std::optional<std::vector<Sprite>>& images) {
        // A failed listing counts as an empty one, and loading is still reported as finished.
        _localImages = images.value_or(std::vector<Sprite>());
        localFileLoaded_ = true;
    });
}

std::vector<Sprite> VelmoBackgroundManager::GetAllBackgroundImages() const
{
    std::vector<Sprite> all = Config().PresetBackgroundList();
    // This order must match PresetCount(): with 4 presets, the first own file has index 4.
    all.insert(all.end(), _localImages.begin(), _localImages.end());
    return all;
}

void VelmoBackgroundManager::UpdateBackground(int index)
{
    const std::vector<Sprite> all = GetAllBackgroundImages();
    if (index < 0 || index >= std::ssize(all))
        return;
    // Set before the log line below, which asks UsingLocalFile() about the new index.
    index_ = index;
    UpdateBackground(all[index]);
    log::Info("背景を更新 => [{0}] ( {1} )", index, UsingLocalFile() ? "ローカル" : "プリセット");
}

void VelmoBackgroundManager::UpdateBackground(const Sprite& sprite)
{
    if (!sprite) {
        log::Error("New background sprite is null");
        return;
    }
    backgroundImage->sprite = sprite;
    // Fitted before the event, so that listeners get the image with its final ratio.
    ScaleImageToFit();
    OnBackgroundUpdated.Raise(*backgroundImage);
}

void VelmoBackgroundManager::ScaleImageToFit()
{
    if (backgroundImage->sprite)
        backgroundImage->aspectRatio = backgroundImage->sprite.AspectRatio();
    else
        log::Error("Sprite for the image is not assigned.");
}

Routine VelmoBackgroundManager::AddLocslBackgroundImage(Callback<int> callback)
{
    int newIndex = -1;
    auto add = LocalFileManager().AddBackgroundImage(PresetCount(), [&](int index) { newIndex = index; });
    co_await add;
    // The list is reloaded before the callback, so the new index can be passed to UpdateBackground
    // at once. A file that was not added leaves -1.
    auto reload = GetLocalBackgroundImage();
    co_await reload;
    callback(newIndex);
}

std::optional<Path> VelmoBackgroundManager::GetCurrentLocalFilePath() const
{
    // Index 5 with 4 presets is file 1. For a preset the difference is negative, so callers check
    // UsingLocalFile() first.
    std::optional<Path> path = LocalFileManager().GetFilePathWithIndex(index_ - PresetCount());
    // The folder may have been changed from outside. Another personal picture must never go out in this one's place.
    if (path && *path != backgroundImage->sprite.File()) {
        log::Error("The background folder has changed since the background was chosen");
        return std::nullopt;
    }
    return path;
}

void VelmoBackgroundManager::OnPlayerAdded(const VelmoPlayerManager& player)
{
    player.ImageSharing()->OnImageSend.Subscribe(this, &VelmoBackgroundManager::ImageSend);
    player.ImageSharing()->OnImageReceived.Subscribe(this, &VelmoBackgroundManager::ImageReceived);
}

} // namespace velmo
