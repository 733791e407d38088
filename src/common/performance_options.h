#pragma once

namespace velmo {

/// How finely a phone draws the avatars.
enum class PerformanceOptions { High, Middle, Low };

} // namespace velmo
