#pragma once

#include "platform/transport/protocol/matchmaker_messages.h"

#include <set>

namespace velmo::server {

/// The matches and who is in them. A caller is in one match at most.
class MatchTable {
public:
    /// Stands for one connection.
    using CallerId = std::int64_t;

    MatchTable(transport::MatchId firstId, std::size_t maxMatches);

    /// Carries out a request and gives the encoded answer.
    Bytes Answer(CallerId caller, const transport::MatchRequest& request);

    /// Takes the caller out of its match. A match ends with its creator.
    void Remove(CallerId caller);

private:
    struct Entry {
        transport::Match match;
        Bytes encoded;
        CallerId creator = 0;
        std::uint32_t capacity = 0;
        std::set<CallerId> members;
    };

    Bytes Create(CallerId caller, std::uint32_t capacity, const transport::MatchData& data);
    Bytes List(const transport::MatchRequest& request) const;
    Bytes Join(CallerId caller, Entry& entry);
    Bytes Leave(CallerId caller, const Entry& entry);
    static Bytes SetData(Entry& entry, const transport::MatchData& data);

    transport::MatchId nextId_;
    std::size_t maxMatches_;
    std::map<transport::MatchId, Entry> entries_;
    std::map<CallerId, transport::MatchId> memberships_;
};

} // namespace velmo::server
