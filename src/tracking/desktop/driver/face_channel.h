#pragma once

#include "tracking/desktop/driver/time_interpolate.h"
#include "tracking/desktop/mienso_data.h"

namespace velmo {

/// Values that change with the tracker's frames and glide between them at the display's rate.
template <std::size_t Count>
class FaceChannel {
public:
    using Values = std::array<float, Count>;

    /// Where the glide began and where it ends.
    Values last{};
    Values current{};

    Values Shown(double now) const
    {
        const float t = interpolate_.Interpolate(now);
        Values shown;
        for (std::size_t i = 0; i < Count; ++i)
            shown[i] = Lerp(last[i], current[i], t);
        return shown;
    }

    bool IsNew(const MiensoData& frame) const { return interpolate_.IsNewer(frame.time); }

    /// Begins a new glide from what is shown now. The caller then sets `current`.
    void Take(const MiensoData& frame, double now)
    {
        last = Shown(now);
        interpolate_.UpdateTime(frame.time, now);
    }

private:
    TimeInterpolate interpolate_;
};

/// Beyond these raw Euler angles the camera sees one side of the face badly.
inline constexpr float turnLeftBoundaryAngle = -30;
inline constexpr float turnRightBoundaryAngle = 20;

inline bool IsTurnedSideways(const MiensoData& frame)
{
    return frame.rawEuler.y < turnLeftBoundaryAngle || frame.rawEuler.y > turnRightBoundaryAngle;
}

} // namespace velmo
