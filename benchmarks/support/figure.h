#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string_view>
#include <vector>

#include <fmt/core.h>

namespace velmo::bench {

/// Prints one `name value unit` line.
inline void PrintFigure(std::string_view name, double value, std::string_view unit)
{
    fmt::print("{} {:.{}f} {}\n", name, value, value < 10 ? 3 : 1, unit);
    std::fflush(stdout);
}

/// The value below which `fraction` (0 to 1) of the samples lie. There must be at least one sample.
inline double Percentile(std::vector<double> samples, double fraction)
{
    std::ranges::sort(samples);
    return samples.at(std::min(samples.size() - 1, static_cast<std::size_t>(fraction * samples.size())));
}

inline double Median(std::vector<double> samples)
{
    return Percentile(std::move(samples), 0.5);
}

/// How long one call of `work` takes.
template <class Work>
double Milliseconds(Work&& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

} // namespace velmo::bench
