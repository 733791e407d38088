#pragma once

#include "platform/base/vector.h"

#include <optional>

namespace velmo::vision {

/// A low-pass filter that opens up with speed: what rests is calm, and what moves does not lag.
/// `T` is a number or a vector.
template <class T>
class AdaptiveFilter {
public:
    /// The cut-off frequency is `restHertz` plus `hertzPerSpeed` for each unit per second.
    AdaptiveFilter(float restHertz, float hertzPerSpeed)
        : restHertz_(restHertz)
        , hertzPerSpeed_(hertzPerSpeed)
    {
    }

    /// `seconds` have passed since the last sample, and are above zero.
    T Next(T sample, float seconds)
    {
        const T last = value_.value_or(sample);
        speed_ = Lerp(speed_, (sample - last) / seconds, Share(SpeedHertz, seconds));
        value_ = Lerp(last, sample, Share(restHertz_ + hertzPerSpeed_ * Size(speed_), seconds));
        return *value_;
    }

private:
    static constexpr float SpeedHertz = 1.5F;

    static float Share(float hertz, float seconds)
    {
        return 1 - std::exp(-2 * std::numbers::pi_v<float> * hertz * seconds);
    }
    static float Size(float number) { return std::abs(number); }
    static float Size(auto vector) { return Length(vector); }

    float restHertz_;
    float hertzPerSpeed_;
    std::optional<T> value_;
    T speed_{};
};

} // namespace velmo::vision
