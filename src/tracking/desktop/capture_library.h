#pragma once

#include <span>

// Camera names by index, from the current world's `CameraList`.

namespace velmo {

/// The cameras that were attached when it was made.
struct Capture;

Capture* create_capture();
int get_devices(const Capture* capture);
/// Writes the name as UTF-8 with a closing NUL, cut to fit. An index that is no camera gives an empty name.
void get_device(const Capture* capture, int index, std::span<char> buffer);
void destroy_capture(Capture* capture);

} // namespace velmo
