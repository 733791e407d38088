#pragma once

#include "platform/transport/match.h"
#include "platform/transport/protocol/wire.h"

namespace velmo::transport {

constexpr std::size_t MaxMatchKeys = 32;
constexpr std::size_t MaxMatchDataSize = 2048;
constexpr std::size_t MaxRequestSize = 4096;
constexpr std::size_t MaxAnswerSize = 8 * 1024 * 1024;

/// So many matches fit into one answer, however large each is.
constexpr std::size_t MaxMatches = 4000;

struct MatchRequest {
    enum class Kind : std::uint8_t { Create = 1, List, Join, Leave, SetData, Destroy };

    Kind kind{};
    MatchId match = 0;
    std::uint32_t capacity = 0;
    std::uint32_t page = 0;
    std::uint32_t pageSize = 0;
    /// The match's data, the keys to set or the filter.
    MatchData data;
};

struct MatchAnswer {
    bool success = false;
    std::int64_t clientId = 0;
    std::vector<Match> matches;
};

/// Whether `data` is within `MaxMatchKeys` and, as it travels, within `MaxMatchDataSize`.
bool Fits(const MatchData& data);

Bytes Encode(const MatchRequest& request);
Bytes Encode(const Match& match);
/// Takes matches that are encoded already, as the same ones are listed over and over.
Bytes EncodeAnswer(bool success, std::int64_t clientId = 0, const std::vector<ByteView>& matches = {});

MatchRequest ParseMatchRequest(ByteView frame);
MatchAnswer ParseMatchAnswer(ByteView frame);

} // namespace velmo::transport
