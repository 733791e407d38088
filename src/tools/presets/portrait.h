#pragma once

#include "tools/presets/figure/figure.h"

namespace velmo::presets {

/// Renders the head and shoulders, smiling and slightly turned, as a square picture. It needs no graphics device.
Picture RenderPortrait(const Figure& figure, Color backdrop);

} // namespace velmo::presets
