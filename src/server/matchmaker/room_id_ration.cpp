#include "server/matchmaker/room_id_ration.h"

#include "platform/base/log.h"
#include "platform/transport/security/digest.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace velmo::server {

using namespace transport;

namespace {

/// Room for so many ids is made at once.
constexpr std::size_t UsualRation = 32;

std::uint64_t IdOf(std::string_view roomId)
{
    const Sha256Digest digest = Sha256(AsBytes(roomId));
    std::uint64_t id = 0;
    std::memcpy(&id, digest.data(), sizeof id);
    return id;
}

} // namespace

RoomIdRation::RoomIdRation(std::size_t perAddress)
    : perAddress_(perAddress)
{
}

bool RoomIdRation::Admits(const IpAddress& address, std::string_view roomId, Time now)
{
    const std::uint64_t id = IdOf(roomId);
    if (Asked* asked = Find(address, id, now)) {
        asked->last = now;
        return true;
    }
    auto record = records_.find(address);
    if (record == records_.end()) {
        if (records_.size() >= MaxAddresses) {
            if (!std::exchange(fullnessLogged_, true))
                log::Warning("Room ids are counted for {} addresses, and new ones are refused for now", MaxAddresses);
            return false;
        }
        record = records_.emplace(address, Record{}).first;
        record->second.asked.reserve(std::min(perAddress_, UsualRation));
    }
    if (record->second.asked.size() < perAddress_) {
        record->second.asked.push_back({id, now});
        record->second.refusalLogged = false;
        return true;
    }
    if (!std::exchange(record->second.refusalLogged, true))
        log::Info("A caller has asked about {} room ids within an hour and is refused others for now", perAddress_);
    return false;
}

bool RoomIdRation::Knows(const IpAddress& address, std::string_view roomId, Time now)
{
    Asked* asked = Find(address, IdOf(roomId), now);
    if (asked)
        asked->last = now;
    return asked != nullptr;
}

void RoomIdRation::Renew(const IpAddress& address, std::string_view roomId, Time now)
{
    const auto record = records_.find(address);
    if (record == records_.end())
        return;
    const auto asked = std::ranges::find(record->second.asked, IdOf(roomId), &Asked::id);
    if (asked != record->second.asked.end())
        asked->last = now;
}

void RoomIdRation::Expire(Time now)
{
    for (auto record = records_.begin(); record != records_.end();) {
        Forget(record->second, now);
        record = record->second.asked.empty() ? records_.erase(record) : std::next(record);
    }
    if (records_.size() < MaxAddresses)
        fullnessLogged_ = false;
}

RoomIdRation::Asked* RoomIdRation::Find(const IpAddress& address, std::uint64_t id, Time now)
{
    const auto record = records_.find(address);
    if (record == records_.end())
        return nullptr;
    Forget(record->second, now);
    const auto asked = std::ranges::find(record->second.asked, id, &Asked::id);
    return asked == record->second.asked.end() ? nullptr : &*asked;
}

void RoomIdRation::Forget(Record& record, Time now)
{
    std::erase_if(record.asked, [&](const Asked& asked) { return asked.last + Memory <= now; });
}

} // namespace velmo::server
