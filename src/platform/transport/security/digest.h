/*
 * Declares a one-call SHA-256 that returns its 32 bytes by value.
 */
#pragma once

#include "platform/base/bytes.h"

#include <array>

namespace velmo::transport {

using Sha256Digest = std::array<std::uint8_t, 32>;

Sha256Digest Sha256(ByteView bytes);

} // namespace velmo::transport
