#pragma once

namespace velmo::test {

/// What a running process holds.
struct Usage {
    /// Resident now, and at the most so far.
    double megabytes = 0;
    double peakMegabytes = 0;
    int threads = 0;
    int sockets = 0;
};

Usage UsageOf(int processId);

} // namespace velmo::test
