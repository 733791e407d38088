#pragma once

#include <cstddef>
#include <cstdint>

namespace velmo::transport {

/// Given by the host, and never twice while it hosts.
using PeerId = std::uint32_t;

constexpr PeerId NoPeer = 0;
constexpr PeerId HostPeer = 1;

/// The longest reliable message, and the longest voice packet, in bytes.
constexpr std::size_t MaxMessageSize = 1024 * 1024;
constexpr std::size_t MaxVoiceSize = 1000;

} // namespace velmo::transport
