#pragma once

#include "platform/transport/match.h"
#include "platform/transport/protocol/wire.h"

#include <array>

namespace velmo::transport {

constexpr std::size_t MaxMatchKeys = 32;
constexpr std::size_t MaxMatchDataSize = 2048;
constexpr std::size_t MaxRequestSize = 4096;
constexpr std::size_t MaxAnswerSize = 8 * 1024 * 1024;

/// So many matches fit into one answer, however large each is.
constexpr std::size_t MaxMatches = 4000;

/// Given to the creator of a match, and shown by it to take the match's room id back after its link was lost. All
/// zeros is none. It is a secret: it is never logged.
using MatchTicket = std::array<std::uint8_t, 16>;

struct MatchRequest {
    enum class Kind : std::uint8_t { Create = 1, List, Join, Leave, SetData, Destroy };

    Kind kind{};
    MatchId match = 0;
    std::uint32_t capacity = 0;
    std::uint32_t page = 0;
    std::uint32_t pageSize = 0;
    /// For a creation: the ticket of the room id's last match, if this caller created that one.
    MatchTicket ticket{};
    /// The match's data, the keys to set or the filter, which names a room id.
    MatchData data;
};

struct MatchAnswer {
    bool success = false;
    std::int64_t clientId = 0;
    /// Of a match that was created; none otherwise.
    MatchTicket ticket{};
    std::vector<Match> matches;
};

/// Whether `data` is within `MaxMatchKeys` and, as it travels, within `MaxMatchDataSize`.
bool Fits(const MatchData& data);

Bytes Encode(const MatchRequest& request);
Bytes Encode(const Match& match);
/// Takes matches that are encoded already, as the same ones are listed over and over.
Bytes EncodeAnswer(bool success, std::int64_t clientId = 0, const std::vector<ByteView>& matches = {},
                   const MatchTicket& ticket = {});

MatchRequest ParseMatchRequest(ByteView frame);
MatchAnswer ParseMatchAnswer(ByteView frame);

} // namespace velmo::transport
