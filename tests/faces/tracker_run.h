#pragma once

#include "tracking/desktop/mienso_data.h"

#include <string>

namespace velmo::test {

/// What one run of the real `facetracker` did.
struct TrackerRun {
    /// -1 when it crashed or had to be ended.
    int exitStatus = -1;
    std::string output;
    std::string errors;
    /// The faces that arrived over UDP, as the application reads them.
    std::vector<MiensoData> faces;
    /// The wall clock at its start, in seconds.
    double startTime = 0;
};

/// Runs the program to its end, with a free port as its last option.
TrackerRun RunTracker(const std::vector<std::string>& arguments);

} // namespace velmo::test
