/*
 * Decodes the thumbnails of the preset avatars and picks the default avatar from the same list.
 */
#include "core/config/avatar_config.h"

#include "platform/base/log.h"

namespace velmo {

namespace {

constexpr int MaxThumbnailEdge = 512;

} // namespace

std::optional<std::vector<Sprite>> AvatarConfig::PresetAvatarThumbnails() const
{
    std::vector<Sprite> sprites;
    for (const auto& avatar : presetAvatarList) {
        auto picture = avatar->thumbnail ? DecodePicture(*avatar->thumbnail, MaxThumbnailEdge) : std::nullopt;
        // One failure discards the whole list: skipping a preset would shift the later sprites
        // away from their preset positions.
        if (!picture) {
            // Each earlier preset added one sprite, so the size is the failing preset's index.
            log::Warning("プリセットアバターのサムネイル取得処理でエラー: preset {} ({}) has no readable thumbnail",
                         sprites.size(), avatar->title);
            return std::nullopt;
        }
        sprites.push_back(Sprite::FromPicture(std::move(*picture)));
    }
    return sprites;
}

std::shared_ptr<const AvatarModel> AvatarConfig::defaultAvatar() const
{
    if (presetAvatarList.empty())
        return nullptr;
    // With four presets, -1 and 4 both fall back to position 0.
    const bool inRange = defaultAvatarIndex >= 0 && defaultAvatarIndex < std::ssize(presetAvatarList);
    return presetAvatarList[inRange ? defaultAvatarIndex : 0];
}

} // namespace velmo
