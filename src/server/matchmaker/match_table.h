#pragma once

#include "platform/transport/address.h"
#include "platform/transport/network.h"
#include "platform/transport/protocol/matchmaker_messages.h"
#include "server/matchmaker/room_id_ration.h"

#include <set>

namespace velmo::server {

/// The matches and who is in them. A caller is in one match at most, and a room id has one live match at most.
class MatchTable {
public:
    /// Stands for one connection.
    using CallerId = std::int64_t;

    struct Caller {
        CallerId id = 0;
        /// Its quota is counted by this address, as `transport::Subscriber` gives it.
        transport::IpAddress address;
    };

    /// `roomIdsPerAddress` goes to the `RoomIdRation` of every request that could tell whether a room id is taken.
    MatchTable(transport::MatchId firstId, std::size_t maxMatches, std::size_t maxMatchesPerAddress,
               std::size_t roomIdsPerAddress);

    /// Carries out a request and gives the encoded answer.
    Bytes Answer(const Caller& caller, const transport::MatchRequest& request, transport::Time now);

    /// The caller's link has ended, and with it the match that the caller is in. The room id of a match that it
    /// created stays reserved until `keepRoomUntil` for whoever shows that match's ticket.
    void Disconnect(CallerId caller, transport::Time keepRoomUntil);

    /// Forgets the reservations that have run out, and the room ids that nobody asks about any more. Those that an
    /// address holds a match or a reservation of stay counted for it.
    void Expire(transport::Time now);

private:
    struct Entry {
        transport::Match match;
        Bytes encoded;
        CallerId creator = 0;
        transport::IpAddress address;
        std::uint32_t capacity = 0;
        std::set<CallerId> members;
        transport::MatchTicket ticket{};
    };

    struct Reservation {
        transport::MatchTicket ticket{};
        transport::IpAddress address;
        transport::Time until{};
    };

    Bytes Create(const Caller& caller, const transport::MatchRequest& request, transport::Time now);
    Bytes List(const Caller& caller, const transport::MatchRequest& request, transport::Time now);
    Bytes Join(const Caller& caller, Entry& entry, transport::Time now);
    Bytes TakePlace(CallerId caller, Entry& entry);
    Bytes Leave(CallerId caller, const Entry& entry);
    Bytes SetData(const Caller& caller, Entry& entry, const transport::MatchData& data, transport::Time now);

    /// Whether the caller may learn whether the room id is taken: an answer about its own room tells it nothing new,
    /// and any other counts against its address's ration. Without a room id, a request fails and tells nothing.
    bool MayAsk(const Caller& caller, const std::optional<std::string>& roomId, const transport::MatchTicket& ticket,
                transport::Time now);
    /// Whether the caller created the room's live match, or shows the ticket of its match or reservation.
    bool Owns(const Caller& caller, const std::string& roomId, const transport::MatchTicket& ticket) const;

    /// Whether this caller may publish a match under the room id, either since the room is free or since the caller
    /// holds it.
    bool MayTake(const Caller& caller, const std::string& roomId, const transport::MatchTicket& ticket,
                 transport::Time now) const;
    std::size_t CountFrom(const transport::IpAddress& address) const;
    /// Takes the caller out of its match. A match ends with its creator.
    void Remove(CallerId caller);
    void End(transport::MatchId match);

    transport::MatchId nextId_;
    std::size_t maxMatches_;
    std::size_t maxMatchesPerAddress_;
    std::map<transport::MatchId, Entry> entries_;
    std::map<CallerId, transport::MatchId> memberships_;
    /// The live match of each room id.
    std::map<std::string, transport::MatchId, std::less<>> rooms_;
    std::map<std::string, Reservation, std::less<>> reserved_;
    RoomIdRation ration_;
    transport::Time nextRenewal_{};
};

} // namespace velmo::server
