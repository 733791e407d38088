#pragma once

#include "platform/vision/capture/capture_mode.h"

// The application looks for these texts letter by letter, spelling and all.
namespace velmo::facetracker {

/// One line per mode.
std::string DescribeModes(std::span<const vision::CaptureMode> modes);

/// One line that begins with the text by which the application knows the cause.
std::string DescribeFailure(const vision::CaptureError& error);

} // namespace velmo::facetracker
