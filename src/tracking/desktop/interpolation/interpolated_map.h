#pragma once

#include "tracking/desktop/interpolation/interpolated_value.h"

#include <map>

namespace velmo {

/// Holders by key that share their smoothing and clamp. For one thread only.
template <class Key, class T, std::derived_from<InterpolatedValue<T>> Holder>
class InterpolatedMap {
public:
    void Clear() { map.clear(); }

    void SetSmoothing(float value)
    {
        smoothing = value;
        for (auto& [key, holder] : map)
            holder.SetSmoothing(value);
    }

    void SetClamp(float value)
    {
        clamp = value;
        for (auto& [key, holder] : map)
            holder.SetClamp(value);
    }

    /// The key's holder, made if it is missing.
    Holder& Prepare(const Key& key)
    {
        const auto [entry, isNew] = map.try_emplace(key);
        if (isNew) {
            entry->second.SetSmoothing(smoothing);
            entry->second.SetClamp(clamp);
        }
        return entry->second;
    }

    void SetValue(const Key& key, const T& value) { Prepare(key).SetValue(value); }
    void Store(const Key& key, const T& value) { Prepare(key).UpdateValue(value); }
    void Store(const Key& key, const T& value, double nowT) { Prepare(key).UpdateValue(value, nowT); }

    bool Check(const Key& key) const { return map.contains(key); }
    /// The default for a key without a holder.
    T Get(const Key& key) { return Check(key) ? map.at(key).Interpolate() : GetDefault(); }
    T GetDefault() const { return Holder().GetDefault(); }

private:
    std::map<Key, Holder> map;
    float clamp = 1;
    float smoothing = 0;
};

} // namespace velmo
