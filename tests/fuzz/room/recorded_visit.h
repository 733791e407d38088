#pragma once

#include "platform/transport/match.h"
#include "simulation/simulation.h"

namespace velmo::fuzz {

/// What real applications say in a room, as seeds. Of the calls that repeat, only the first few are kept.
struct RecordedVisit {
    /// The account of the client at whose end it was recorded.
    static constexpr const char* Account = "client2";

    transport::MatchData match;
    std::vector<Bytes> fromHost;
    std::vector<Bytes> fromClient;

    /// Records on the first call, during which no other simulation may exist.
    static const RecordedVisit& Get();
};

/// Keeps an application from spending the search's time on sound, and has its log watched.
void PrepareForFuzzing(test::SimulatedApp& app);

} // namespace velmo::fuzz
