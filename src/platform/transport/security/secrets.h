#pragma once

#include "platform/base/bytes.h"

#include <string>

namespace velmo::transport {

/// From the system's secure source, never from a seed.
void FillRandomly(std::span<std::uint8_t> bytes);

std::string MakeAccessKey();

/// Takes the same time wherever the two differ.
bool SameSecret(ByteView a, ByteView b);

std::string ToHex(ByteView bytes);

} // namespace velmo::transport
