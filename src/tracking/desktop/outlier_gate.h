#pragma once

#include <optional>

namespace velmo {

/// Holds back samples that jump away from the last accepted one, until the jump has lasted long enough to be real.
template <class Sample>
class OutlierGate {
public:
    enum class Verdict { Use, Skip, UseAsNewReference };

    /// `isJump` compares the last accepted sample with this one. Times are in seconds.
    template <class IsJump>
    Verdict Judge(Sample sample, IsJump isJump, double now, float skipPeriod)
    {
        constexpr float shortestPeriod = 1e-7F;
        if (!lastAccepted || !isJump(*lastAccepted, sample)) {
            Accept(sample);
            return Verdict::Use;
        }
        if (!skipStartTime) {
            if (skipPeriod < shortestPeriod)
                return Verdict::Use;
            skipStartTime = now;
        }
        if (now <= *skipStartTime + skipPeriod)
            return Verdict::Skip;
        Accept(sample);
        return Verdict::UseAsNewReference;
    }

    void Accept(Sample sample)
    {
        lastAccepted = sample;
        skipStartTime.reset();
    }

private:
    std::optional<Sample> lastAccepted;
    std::optional<double> skipStartTime;
};

} // namespace velmo
