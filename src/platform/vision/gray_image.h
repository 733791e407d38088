#pragma once

#include "platform/base/bytes.h"
#include "platform/base/vector.h"

namespace velmo::vision {

/// Brightness only: top row first, rows unpadded. The centre of the first pixel is (0, 0) and y grows downwards.
struct GrayImage {
    int width = 0;
    int height = 0;
    Bytes pixels;
};

} // namespace velmo::vision
