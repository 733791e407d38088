#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace velmo {

/// What a wall clock in the device's time zone shows.
using LocalTime = std::chrono::local_seconds;

/// Patterns are made of "yyyy", "MM", "dd", "HH", "mm" and "ss"; everything else stands for itself.
std::string FormatTime(LocalTime time, std::string_view pattern);
/// None unless the whole text follows the pattern and names a real date and time.
std::optional<LocalTime> ParseTime(std::string_view text, std::string_view pattern);

/// A date and time as somebody else wrote it.
struct WrittenTime {
    LocalTime time;
    /// Ahead of UTC by this much, when the text says so.
    std::optional<std::chrono::minutes> utcOffset;
};

/// Reads year, month and day, then optionally a time and a UTC offset: "2026-12-26 14:00:00", "2026/12/26 14:00",
/// "2026-12-26T14:00:00.000+09:00", "2026年12月26日 14時00分".
std::optional<WrittenTime> ParseWrittenTime(std::string_view text);

} // namespace velmo
