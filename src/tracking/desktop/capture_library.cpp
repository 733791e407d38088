/*
 * Wraps a one-time snapshot of the camera names in a handle, so an index keeps its meaning until
 * `destroy_capture` frees it.
 */
#include "tracking/desktop/capture_library.h"

#include "platform/scene/world.h"
#include "platform/vision/cameras/camera_list.h"

namespace velmo {

struct Capture {
    std::vector<std::string> names;
};

Capture* create_capture()
{
    return new Capture{World::Current().Service<CameraList>().Names()};
}

int get_devices(const Capture* capture)
{
    return static_cast<int>(capture->names.size());
}

void get_device(const Capture* capture, int index, std::span<char> buffer)
{
    // Zeroing everything first supplies the closing NUL and the empty name; the copy leaves the
    // last byte alone.
    std::ranges::fill(buffer, '\0');
    if (!buffer.empty() && index >= 0 && index < get_devices(capture))
        capture->names[index].copy(buffer.data(), buffer.size() - 1);
}

void destroy_capture(Capture* capture)
{
    delete capture;
}

} // namespace velmo
