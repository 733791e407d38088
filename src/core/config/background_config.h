#pragma once

#include "platform/controls/sprite.h"

#include <vector>

namespace velmo {

struct BackgroundConfig {
    /// In display order. Every user of a room must have the same list, since only an index is sent.
    std::vector<Sprite> presetBackgroundList;
    int defaultBackgroundIndex = 0;

    const std::vector<Sprite>& PresetBackgroundList() const { return presetBackgroundList; }

    /// The first preset when the index names none, and nothing when there are no presets.
    Sprite defaultBackground() const
    {
        if (presetBackgroundList.empty())
            return {};
        const bool valid = defaultBackgroundIndex >= 0 && defaultBackgroundIndex < std::ssize(presetBackgroundList);
        return presetBackgroundList[valid ? defaultBackgroundIndex : 0];
    }
};

} // namespace velmo
