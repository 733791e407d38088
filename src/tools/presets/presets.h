#pragma once

#include "platform/system/files.h"

#include <vector>

namespace velmo::presets {

// Both make the folder when it is missing, and throw `FileError`.

/// Models the preset avatars and writes them as VRM files whose names sort in display order.
void MakeAvatars(const Path& folder);

/// Renders each SVG drawing as a 1920 x 1080 JPEG file of the same name.
void MakeBackgrounds(const Path& folder, const std::vector<Path>& drawings);

} // namespace velmo::presets
