#include "server/matchmaker/match_table.h"

#include <algorithm>

namespace velmo::server {

using namespace transport;

namespace {

bool Passes(const MatchData& data, const MatchData& filter)
{
    return std::ranges::all_of(filter, [&](const auto& wanted) {
        const auto found = data.find(wanted.first);
        return found != data.end() && found->second == wanted.second;
    });
}

} // namespace

MatchTable::MatchTable(MatchId firstId, std::size_t maxMatches)
    : nextId_(firstId)
    , maxMatches_(std::min(maxMatches, MaxMatches))
{
}

Bytes MatchTable::Answer(CallerId caller, const MatchRequest& request)
{
    const auto found = entries_.find(request.match);
    Entry* entry = found == entries_.end() ? nullptr : &found->second;
    const bool isCreator = entry && entry->creator == caller;
    switch (request.kind) {
    case MatchRequest::Kind::Create: return Create(caller, request.capacity, request.data);
    case MatchRequest::Kind::List: return List(request);
    case MatchRequest::Kind::Join: return entry ? Join(caller, *entry) : EncodeAnswer(false);
    case MatchRequest::Kind::Leave: return entry ? Leave(caller, *entry) : EncodeAnswer(false);
    case MatchRequest::Kind::SetData: return isCreator ? SetData(*entry, request.data) : EncodeAnswer(false);
    case MatchRequest::Kind::Destroy: return isCreator ? Leave(caller, *entry) : EncodeAnswer(false);
    }
    return EncodeAnswer(false);
}

void MatchTable::Remove(CallerId caller)
{
    const auto membership = memberships_.extract(caller);
    if (!membership)
        return;
    Entry& entry = entries_.at(membership.mapped());
    entry.members.erase(caller);
    if (entry.creator != caller)
        return;
    for (const CallerId member : entry.members)
        memberships_.erase(member);
    entries_.erase(membership.mapped());
}

Bytes MatchTable::Create(CallerId caller, std::uint32_t capacity, const MatchData& data)
{
    if (capacity == 0)
        return EncodeAnswer(false);
    Remove(caller);
    if (entries_.size() >= maxMatches_)
        return EncodeAnswer(false);
    const Match match{nextId_++, data};
    return Join(caller, entries_[match.id] = {match, Encode(match), caller, capacity});
}

Bytes MatchTable::List(const MatchRequest& request) const
{
    std::uint64_t toSkip = std::uint64_t{request.page} * request.pageSize;
    std::vector<ByteView> page;
    for (const auto& [id, entry] : entries_) {
        if (page.size() == request.pageSize)
            break;
        if (!Passes(entry.match.data, request.data))
            continue;
        if (toSkip > 0)
            --toSkip;
        else
            page.emplace_back(entry.encoded);
    }
    return EncodeAnswer(true, 0, page);
}

Bytes MatchTable::Join(CallerId caller, Entry& entry)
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

Bytes MatchTable::SetData(Entry& entry, const MatchData& data)
{
    MatchData merged = data;
    merged.insert(entry.match.data.begin(), entry.match.data.end());
    if (!Fits(merged))
        return EncodeAnswer(false);
    entry.match.data = std::move(merged);
    entry.encoded = Encode(entry.match);
    return EncodeAnswer(true, entry.creator, {entry.encoded});
}

} // namespace velmo::server
