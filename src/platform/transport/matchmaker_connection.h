#pragma once

#include "platform/transport/match.h"
#include "platform/transport/network.h"
#include "platform/transport/protocol/matchmaker_messages.h"
#include "platform/transport/server_access.h"

namespace velmo::transport {

using RequestId = std::uint32_t;

struct MatchmakerEvent {
    enum class Kind {
        Connected, ///< `externalAddress` is our IP address as the matchmaker sees it.
        Answer, ///< To `request`. Each request gets exactly one, in order; a failed one once the connection is gone.
        Lost, ///< After `Connected`; see `reason`. Our match, if we had one, is gone from the matchmaker.
        Failed, ///< In place of `Connected`, after 8 s at most; see `reason`.
    };

    Kind kind{};
    RequestId request = 0;
    bool success = false;
    /// The match that was created, joined or changed, or the page that was listed.
    std::vector<Match> matches;
    /// Our number in the match that was created or joined.
    std::int64_t clientId = 0;
    /// Of the match that was created: what takes its room id back after this connection is lost.
    MatchTicket ticket{};
    std::string externalAddress;
    std::string reason;
    /// With `Failed`: the matchmaker does not take our access key.
    bool accessRefused = false;
};

/// One connection to the matchmaker, for the main thread. It connects on construction and never again; the
/// destructor lets the requests made so far go out. Requests leave at once, or as soon as the connection stands.
class MatchmakerConnection {
public:
    MatchmakerConnection(Network& network, const ServerAccess& matchmaker);
    ~MatchmakerConnection();

    /// All that has happened since the last call, in order.
    std::vector<MatchmakerEvent> Poll();

    /// The creator takes one of the `capacity` places. The match lasts no longer than this connection, and takes
    /// the place of one that the connection created or joined before. It fails when `data` names no room id, or one
    /// that another connection holds, unless `ticket` is the one that that connection's creation was given.
    RequestId Create(std::uint32_t capacity, const MatchData& data, const MatchTicket& ticket = {});

    /// Lists the match of the room that `filter` names, if its data holds every entry of `filter`. Fails when
    /// `filter` names no room, or when our address has asked about too many other room ids of late, whether the room
    /// exists or not. Pages count from 0.
    RequestId List(std::uint32_t page, std::uint32_t pageSize, const MatchData& filter);

    /// Fails when the match is gone or full, or when our address has not listed its room.
    RequestId Join(MatchId match);
    RequestId Leave(MatchId match);

    /// Only the creator may do these. Keys that `data` does not name keep their values.
    RequestId SetData(MatchId match, const MatchData& data);
    RequestId Destroy(MatchId match);

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace velmo::transport
