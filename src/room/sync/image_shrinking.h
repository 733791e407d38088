#pragma once

#include "platform/base/bytes.h"

namespace velmo {

inline constexpr std::size_t Mebibyte = 1024 * 1024;
inline constexpr std::size_t MAX_IMAGE_SIZE = 10 * Mebibyte;

/// Gives a file of at most `MAX_IMAGE_SIZE` bytes back as it is. A larger one is encoded as ever smaller PNGs until
/// one fits, ten times at most, so the result may still be too large. Throws when it has to be decoded and cannot be.
Bytes ResizeImageToMaxSize(Bytes bytes);

} // namespace velmo
