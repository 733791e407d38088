#pragma once

#include "platform/scene/world.h"

#include <algorithm>
#include <mutex>

namespace velmo {

/// Real time, whatever the world's clock does.
double SecondsSinceProgramStart();

/// Smooths samples that arrive at the tracker's rate, and glides between the last two at the frame rate. The shown
/// value runs one sample behind. It follows the clock of the world that it was made in, and must not outlive it.
///
/// `UpdateValue` and `Interpolate` may be called from different threads; nothing else takes the lock.
template <class T>
class InterpolatedValue {
public:
    /// `smoothing` is the weight that the previous value keeps. With a `clamp` of 1 the value stops at the latest
    /// sample; with more it runs on beyond it.
    explicit InterpolatedValue(float smoothing = 0, float clamp = 1)
        : clamp(clamp)
        , smoothing(smoothing)
    {
    }

    virtual ~InterpolatedValue() = default;

    void SetDefault(const T& value)
    {
        defaultValue = value;
        haveDefault = true;
    }

    void ResetDefault() { haveDefault = false; }
    T GetDefault() const { return haveDefault ? defaultValue : GetBuiltinDefault(); }

    void SetSmoothing(float value) { smoothing = value; }
    void SetClamp(float value) { clamp = value; }

    /// Jumps to a value.
    void SetValue(const T& value)
    {
        dataValue = dataValueLast = value;
        valueSet = true;
    }

    void UpdateValue(const T& value) { UpdateValue(value, SecondsSinceProgramStart()); }

    /// `nowT` is in seconds on the sender's clock. A time before the latest starts afresh, the same time replaces
    /// the latest sample, and a negative one is ignored.
    void UpdateValue(const T& value, double nowT)
    {
        if (nowT < 0)
            return;
        const std::scoped_lock lock(mutex_);
        if (gotData == 0 || nowT < currentT) {
            gotData = 1;
            BeginInterval(0, nowT, GetDefault());
        } else if (nowT > currentT) {
            gotData = 2;
            BeginInterval(currentT, nowT, dataValue);
        }
        dataValue = ValueLerpUnclamped(value, dataValueLast, smoothing);
    }

    /// The value to show now. Until there are two samples it is the default, unless a value was set.
    T Interpolate()
    {
        const std::scoped_lock lock(mutex_);
        interpolateT = world_.Time();
        if (gotData < 2)
            return valueSet ? dataValue : GetDefault();
        const auto t = static_cast<float>((interpolateT - updateT) / (currentT - lastT));
        return ValueLerpUnclamped(dataValueLast, dataValue, std::min(t, clamp));
    }

private:
    virtual T ValueLerpUnclamped(const T& a, const T& b, float t) const = 0;
    virtual T GetBuiltinDefault() const = 0;

    void BeginInterval(double from, double to, const T& previous)
    {
        updateT = world_.Time();
        lastT = from;
        currentT = to;
        dataValueLast = previous;
    }

    const World& world_ = World::Current();
    std::mutex mutex_;

    /// On the world's clock.
    double interpolateT = 0;
    double updateT = 0;
    /// On the sender's clock.
    double lastT = 0;
    double currentT = 0;

    float clamp;
    float smoothing;
    /// Samples so far, counted up to 2.
    int gotData = 0;
    bool haveDefault = false;
    T defaultValue{};
    bool valueSet = false;
    T dataValue{};
    T dataValueLast{};
};

} // namespace velmo
