#include "server/matchmaker/room_id_ration.h"

#include "platform/base/log.h"

#include <utility>

namespace velmo::server {

using namespace transport;

RoomIdRation::RoomIdRation(std::size_t perAddress)
    : perAddress_(perAddress)
{
}

bool RoomIdRation::Admits(const IpAddress& address, std::string_view roomId, Time now)
{
    if (Time* asked = Find(address, roomId, now)) {
        *asked = now;
        return true;
    }
    Record& record = records_[address];
    if (record.asked.size() < perAddress_) {
        record.asked.emplace(Sha256(AsBytes(roomId)), now);
        record.refusalLogged = false;
        return true;
    }
    if (!std::exchange(record.refusalLogged, true))
        log::Info("A caller has asked about {} room ids within an hour and is refused others for now", perAddress_);
    return false;
}

bool RoomIdRation::Knows(const IpAddress& address, std::string_view roomId, Time now)
{
    Time* asked = Find(address, roomId, now);
    if (asked)
        *asked = now;
    return asked != nullptr;
}

void RoomIdRation::Renew(const IpAddress& address, std::string_view roomId, Time now)
{
    const auto record = records_.find(address);
    if (record == records_.end())
        return;
    const auto asked = record->second.asked.find(Sha256(AsBytes(roomId)));
    if (asked != record->second.asked.end())
        asked->second = now;
}

void RoomIdRation::Expire(Time now)
{
    for (auto record = records_.begin(); record != records_.end();) {
        Forget(record->second, now);
        record = record->second.asked.empty() ? records_.erase(record) : std::next(record);
    }
}

Time* RoomIdRation::Find(const IpAddress& address, std::string_view roomId, Time now)
{
    const auto record = records_.find(address);
    if (record == records_.end())
        return nullptr;
    Forget(record->second, now);
    const auto asked = record->second.asked.find(Sha256(AsBytes(roomId)));
    return asked == record->second.asked.end() ? nullptr : &asked->second;
}

void RoomIdRation::Forget(Record& record, Time now)
{
    std::erase_if(record.asked, [&](const auto& asked) { return asked.second + Memory <= now; });
}

} // namespace velmo::server
