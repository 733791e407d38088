#pragma once

#include "platform/net/network_identity.h"

#include <vector>

namespace velmo {

/// The players by seat as the owner of `own` sees them, who has seat 0. Every peer gets the same order round the
/// circle.
std::vector<NetId> SeatingOrder(NetId own, std::vector<NetId> others);

/// Where a seat lies, measured from the circle's centre. Seat 0 is on the forward axis.
Vector3 SeatPosition(int seat, int seatCount, float radius);

} // namespace velmo
