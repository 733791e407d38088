#pragma once

#include <algorithm>

namespace velmo {

/// Tells how far the display has come from the previous tracker frame to the newest. It takes as long as the two
/// frames were apart.
class TimeInterpolate {
public:
    /// 0 to 1; 0 until two frames have been taken. `now` is the world's time.
    float Interpolate(double now) const
    {
        return gotData < 2 ? 0 : static_cast<float>(std::clamp((now - updateT) / (currentT - lastT), 0.0, 1.0));
    }

    bool IsNewer(double frameTime) const { return frameTime > currentT; }

    /// Takes a frame, which must be newer.
    void UpdateTime(double frameTime, double now)
    {
        updateT = now;
        lastT = currentT;
        currentT = frameTime;
        gotData = std::min(gotData + 1, 2);
    }

private:
    double updateT = 0;
    double lastT = 0;
    double currentT = 0;
    int gotData = 0;
};

} // namespace velmo
