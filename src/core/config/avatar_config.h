#pragma once

#include "platform/avatar/avatar_model.h"
#include "platform/controls/sprite.h"

namespace velmo {

/// The preset avatars, in the order in which they are offered. Peers tell each other only positions in this list.
struct AvatarConfig {
    using AvatarList = std::vector<std::shared_ptr<const AvatarModel>>;

    AvatarList presetAvatarList;
    int defaultAvatarIndex = 0;

    const AvatarList& PresetAvatarList() const { return presetAvatarList; }

    /// Decodes one sprite for each preset. Gives none at all, with a warning, when any preset has no thumbnail.
    std::optional<std::vector<Sprite>> PresetAvatarThumbnails() const;

    /// The first preset when the index is out of range; null when there is none.
    std::shared_ptr<const AvatarModel> defaultAvatar() const;
};

} // namespace velmo
