#pragma once

#include <deque>

namespace velmo::vision {

/// Learns what one measure of this user's face is at rest, from about the last minute.
class RestLevel {
public:
    /// The level is the value below which `quantile` of the samples lie. It stays within what faces at rest
    /// have, `lowest` to `highest`, so that a smile is one even if the user has never been seen without it.
    RestLevel(float lowest, float highest, float quantile = 0.5F);

    /// Gives the level. The first sample always counts, later ones only when they are `typical`.
    float Next(float sample, bool typical);

private:
    float lowest_;
    float highest_;
    float quantile_;
    float level_ = 0;
    std::deque<float> samples_;
};

} // namespace velmo::vision
