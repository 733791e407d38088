#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace velmo::test {

struct SoakResult {
    /// The promise that was broken; empty when all held.
    std::string failure;
    /// What happened, with its time.
    std::vector<std::string> story;
    int linesHeard = 0;
    /// From the last fault until all five had been in the room again.
    double recoverySeconds = 0;
};

/// Five users enter, leave, crash, chat, whisper and emote at random while links and servers fail. Then the faults
/// stop, and everyone must get in again. The seed decides everything.
SoakResult RunSoak(std::uint64_t seed, double faultySeconds = 120);

} // namespace velmo::test
