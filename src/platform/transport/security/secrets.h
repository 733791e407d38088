#pragma once

#include "platform/base/bytes.h"

#include <string>

namespace velmo::transport {

/// From the system's secure source, never from a seed.
void FillRandomly(std::span<std::uint8_t> bytes);

/// The lengths of an access key that the servers and the application accept.
constexpr std::size_t MinAccessKeySize = 16;
constexpr std::size_t MaxAccessKeySize = 256;

std::string MakeAccessKey();

/// Takes the same time wherever the two differ.
bool SameSecret(ByteView a, ByteView b);

std::string ToHex(ByteView bytes);

} // namespace velmo::transport
