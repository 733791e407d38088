#pragma once

#include "tools/presets/figure/figure.h"

namespace velmo::presets {

/// The bytes of a VRM 0.x file.
Bytes WriteVrm(const Figure& figure, const std::string& title, const Picture& thumbnail);

} // namespace velmo::presets
