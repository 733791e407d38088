#pragma once

#include "platform/transport/match.h"

#include <optional>
#include <vector>

namespace velmo {

using transport::MatchData;
using transport::MatchId;

/// An entry of the matchmaker. Anybody may have written its data, so no key is sure to be there or of its kind.
struct Match {
    MatchId id = 0;
    /// Our number in a match that we created or joined.
    std::int64_t clientId = 0;
    MatchData data;

    /// None when the key is missing or holds the other kind of value.
    std::optional<std::string> Text(std::string_view key) const;
    std::optional<std::int64_t> Integer(std::string_view key) const;

    /// Several lines, each ended by a line break.
    std::string ToString() const;
};

/// None when the matchmaker gave no list.
using MatchList = std::optional<std::vector<Match>>;

} // namespace velmo
