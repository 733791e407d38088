#pragma once

#include <string>
#include <vector>

namespace velmo {

/// One line of the tracker's listing of a camera.
struct CaptureMode {
    /// What the tracker's option "-D" takes.
    int number = 0;
    /// As in "640x480 MJPG".
    std::string label;
};

/// The modes to offer from a listing: those of a supported size and the first other one, or all when none has such a
/// size. Every label names a mode. Gives nothing for a text that is no listing.
std::vector<CaptureMode> ReadCaptureModes(std::string_view listing);

} // namespace velmo
