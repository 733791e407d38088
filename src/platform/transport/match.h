#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace velmo::transport {

using MatchId = std::int64_t;
using MatchValue = std::variant<std::string, std::int64_t>;
using MatchData = std::map<std::string, MatchValue, std::less<>>;

struct Match {
    MatchId id = 0;
    MatchData data;

    bool operator==(const Match&) const = default;
};

} // namespace velmo::transport
