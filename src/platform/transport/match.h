#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace velmo::transport {

using MatchId = std::int64_t;
using MatchValue = std::variant<std::string, std::int64_t>;
using MatchData = std::map<std::string, MatchValue, std::less<>>;

/// Every match names its room under this key with a text, and a room has one live match at most. A list names the
/// room whose match it asks for.
inline constexpr std::string_view RoomIdKey = "RoomId";

struct Match {
    MatchId id = 0;
    MatchData data;

    bool operator==(const Match&) const = default;
};

} // namespace velmo::transport
