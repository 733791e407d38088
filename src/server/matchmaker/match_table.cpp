#include "server/matchmaker/match_table.h"

#include "platform/base/log.h"
#include "platform/transport/security/secrets.h"

#include <algorithm>

namespace velmo::server {

using namespace transport;

namespace {

/// Renewing the room ids of live matches so often keeps them well within `RoomIdRation::Memory`.
constexpr Duration RenewalInterval = std::chrono::minutes(1);

bool Passes(const MatchData& data, const MatchData& filter)
{
    return std::ranges::all_of(filter, [&](const auto& wanted) {
        const auto found = data.find(wanted.first);
        return found != data.end() && found->second == wanted.second;
    });
}

/// The room id that the data names, or none.
std::optional<std::string> RoomOf(const MatchData& data)
{
    const auto found = data.find(RoomIdKey);
    const auto* roomId = found == data.end() ? nullptr : std::get_if<std::string>(&found->second);
    if (!roomId || roomId->empty())
        return std::nullopt;
    return *roomId;
}

MatchTicket NewTicket()
{
    MatchTicket ticket{};
    while (ticket == MatchTicket{})
        FillRandomly(ticket);
    return ticket;
}

bool Shows(const MatchTicket& shown, const MatchTicket& ticket)
{
    return shown != MatchTicket{} && SameSecret(shown, ticket);
}

} // namespace

MatchTable::MatchTable(MatchId firstId, std::size_t maxMatches, std::size_t maxMatchesPerAddress,
                       std::size_t roomIdsPerAddress)
    : nextId_(firstId)
    , maxMatches_(std::min(maxMatches, MaxMatches))
    , maxMatchesPerAddress_(maxMatchesPerAddress)
    , ration_(roomIdsPerAddress)
{
}

Bytes MatchTable::Answer(const Caller& caller, const MatchRequest& request, Time now)
{
    const auto found = entries_.find(request.match);
    Entry* entry = found == entries_.end() ? nullptr : &found->second;
    const bool isCreator = entry && entry->creator == caller.id;
    switch (request.kind) {
    case MatchRequest::Kind::Create: return Create(caller, request, now);
    case MatchRequest::Kind::List: return List(caller, request, now);
    case MatchRequest::Kind::Join: return entry ? Join(caller, *entry, now) : EncodeAnswer(false);
    case MatchRequest::Kind::Leave: return entry ? Leave(caller.id, *entry) : EncodeAnswer(false);
    case MatchRequest::Kind::SetData:
        return isCreator ? SetData(caller, *entry, request.data, now) : EncodeAnswer(false);
    case MatchRequest::Kind::Destroy: return isCreator ? Leave(caller.id, *entry) : EncodeAnswer(false);
    }
    return EncodeAnswer(false);
}

void MatchTable::Disconnect(CallerId caller, Time keepRoomUntil)
{
    const auto membership = memberships_.find(caller);
    if (membership != memberships_.end()) {
        const Entry& entry = entries_.at(membership->second);
        if (entry.creator == caller)
            reserved_[*RoomOf(entry.match.data)] = {entry.ticket, entry.address, keepRoomUntil};
    }
    Remove(caller);
}

void MatchTable::Expire(Time now)
{
    std::erase_if(reserved_, [&](const auto& reservation) { return reservation.second.until <= now; });
    if (now < nextRenewal_)
        return;
    nextRenewal_ = now + RenewalInterval;
    // A counselor's application that starts again asks about its room anew, from where it created the match.
    for (const auto& [roomId, match] : rooms_)
        ration_.Renew(entries_.at(match).address, roomId, now);
    for (const auto& [roomId, reservation] : reserved_)
        ration_.Renew(reservation.address, roomId, now);
    ration_.Expire(now);
}

Bytes MatchTable::Create(const Caller& caller, const MatchRequest& request, Time now)
{
    const std::optional<std::string> roomId = RoomOf(request.data);
    if (request.capacity == 0 || !roomId)
        return EncodeAnswer(false);
    // A creation that fails for a room id that is held tells that it is, as a list would.
    if (!MayAsk(caller, roomId, request.ticket, now))
        return EncodeAnswer(false);
    if (!MayTake(caller, *roomId, request.ticket, now)) {
        log::Info("A match was refused: another creator holds its room id");
        return EncodeAnswer(false);
    }
    Remove(caller.id);
    // The ticket of a creator whose link is lost, but not yet known to be, ends that creator's match.
    if (const auto held = rooms_.find(*roomId); held != rooms_.end())
        End(held->second);
    reserved_.erase(*roomId);
    Expire(now);
    if (entries_.size() + reserved_.size() >= maxMatches_ || CountFrom(caller.address) >= maxMatchesPerAddress_) {
        log::Info("A match was refused: the list or its creator's address has reached its limit");
        return EncodeAnswer(false);
    }

    const Match match{nextId_++, request.data};
    rooms_[*roomId] = match.id;
    Entry& entry = entries_[match.id] = {match, Encode(match), caller.id, caller.address, request.capacity};
    entry.ticket = NewTicket();
    entry.members.insert(caller.id);
    memberships_[caller.id] = match.id;
    return EncodeAnswer(true, caller.id, {entry.encoded}, entry.ticket);
}

bool MatchTable::MayAsk(const Caller& caller, const std::optional<std::string>& roomId, const MatchTicket& ticket,
                        Time now)
{
    return !roomId || Owns(caller, *roomId, ticket) || ration_.Admits(caller.address, *roomId, now);
}

bool MatchTable::Owns(const Caller& caller, const std::string& roomId, const MatchTicket& ticket) const
{
    if (const auto held = rooms_.find(roomId); held != rooms_.end()) {
        const Entry& entry = entries_.at(held->second);
        return entry.creator == caller.id || Shows(ticket, entry.ticket);
    }
    const auto reservation = reserved_.find(roomId);
    return reservation != reserved_.end() && Shows(ticket, reservation->second.ticket);
}

bool MatchTable::MayTake(const Caller& caller, const std::string& roomId, const MatchTicket& ticket, Time now) const
{
    if (const auto held = rooms_.find(roomId); held != rooms_.end()) {
        const Entry& entry = entries_.at(held->second);
        return entry.creator == caller.id || Shows(ticket, entry.ticket);
    }
    const auto reservation = reserved_.find(roomId);
    return reservation == reserved_.end() || reservation->second.until <= now
        || Shows(ticket, reservation->second.ticket);
}

std::size_t MatchTable::CountFrom(const IpAddress& address) const
{
    const auto from = [&](const auto& item) { return item.second.address == address; };
    return std::ranges::count_if(entries_, from) + std::ranges::count_if(reserved_, from);
}

Bytes MatchTable::List(const Caller& caller, const MatchRequest& request, Time now)
{
    const std::optional<std::string> roomId = RoomOf(request.data);
    // A list that is refused looks the same whether the room exists or not.
    if (!roomId || !MayAsk(caller, roomId, {}, now))
        return EncodeAnswer(false);
    std::vector<ByteView> page;
    const auto held = rooms_.find(*roomId);
    if (held != rooms_.end() && request.page == 0 && request.pageSize > 0) {
        const Entry& entry = entries_.at(held->second);
        if (Passes(entry.match.data, request.data))
            page.emplace_back(entry.encoded);
    }
    return EncodeAnswer(true, 0, page);
}

Bytes MatchTable::Join(const Caller& caller, Entry& entry, Time now)
{
    // Match ids follow each other, so a join must not tell which exist: only a caller whose address has listed the
    // room can join its match, and to any other the match is as absent as one that never was.
    if (!entry.members.contains(caller.id) && !ration_.Knows(caller.address, *RoomOf(entry.match.data), now))
        return EncodeAnswer(false);
    return TakePlace(caller.id, entry);
}

Bytes MatchTable::TakePlace(CallerId caller, Entry& entry)
{
    if (!entry.members.contains(caller)) {
        if (entry.members.size() >= entry.capacity)
            return EncodeAnswer(false);
        Remove(caller);
        entry.members.insert(caller);
        memberships_[caller] = entry.match.id;
    }
    return EncodeAnswer(true, caller, {entry.encoded});
}

Bytes MatchTable::Leave(CallerId caller, const Entry& entry)
{
    const bool isMember = entry.members.contains(caller);
    if (isMember)
        Remove(caller);
    return EncodeAnswer(isMember);
}

Bytes MatchTable::SetData(const Caller& caller, Entry& entry, const MatchData& data, Time now)
{
    // The room id is what the match is found by, and another match may hold the new one. Naming another is counted
    // as asking about it, though the answer is always the same.
    if (data.contains(RoomIdKey) && RoomOf(data) != RoomOf(entry.match.data)) {
        static_cast<void>(MayAsk(caller, RoomOf(data), {}, now));
        return EncodeAnswer(false);
    }
    MatchData merged = data;
    merged.insert(entry.match.data.begin(), entry.match.data.end());
    if (!Fits(merged))
        return EncodeAnswer(false);
    entry.match.data = std::move(merged);
    entry.encoded = Encode(entry.match);
    return EncodeAnswer(true, entry.creator, {entry.encoded});
}

void MatchTable::Remove(CallerId caller)
{
    const auto membership = memberships_.extract(caller);
    if (!membership)
        return;
    Entry& entry = entries_.at(membership.mapped());
    entry.members.erase(caller);
    if (entry.creator == caller)
        End(membership.mapped());
}

void MatchTable::End(MatchId match)
{
    const auto ended = entries_.extract(match);
    for (const CallerId member : ended.mapped().members)
        memberships_.erase(member);
    rooms_.erase(*RoomOf(ended.mapped().match.data));
}

} // namespace velmo::server
