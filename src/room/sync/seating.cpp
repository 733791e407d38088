#include "room/sync/seating.h"

namespace velmo {

std::vector<NetId> SeatingOrder(NetId own, std::vector<NetId> others)
{
    std::ranges::sort(others);
    // Three players sit in ascending order of their ids, four in descending order.
    if (others.size() == 2 || others.size() == 3)
        std::ranges::rotate(others, std::ranges::upper_bound(others, own));
    if (others.size() == 3)
        std::ranges::reverse(others);
    others.insert(others.begin(), own);
    return others;
}

Vector3 SeatPosition(int seat, int seatCount, float radius)
{
    const float angle = 360.0F / static_cast<float>(seatCount) * static_cast<float>(seat) * DegreesToRadians;
    return {std::sin(angle) * radius, 0, std::cos(angle) * radius};
}

} // namespace velmo
