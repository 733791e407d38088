#pragma once

#include "platform/base/bytes.h"
#include "platform/vision/face.h"

namespace velmo::facetracker {

inline constexpr std::size_t PacketSize = 1785;

/// The datagram that tells the application of one face; docs/face-tracking.md has the layout. `time` is in seconds.
Bytes EncodePacket(const vision::Face& face, double time, int imageWidth, int imageHeight);

} // namespace velmo::facetracker
