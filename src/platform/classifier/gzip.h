#pragma once

#include "platform/base/bytes.h"

namespace velmo {

Bytes Gzip(ByteView content);

/// Throws `FormatError` when the data is damaged or cut short, and as soon as the content passes `maxSize`.
Bytes Gunzip(ByteView compressed, std::size_t maxSize);

} // namespace velmo
