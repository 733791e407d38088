/*
 * Lists cameras by walking the register folder and keeping each entry that gives pictures and has
 * a node of the same name. `Names` and `RequestAccess` both go through `Devices`, so its sorted
 * order is the one that a camera's index counts in. Nothing is cached: a call sees what is
 * attached at that moment.
 */
#include "platform/vision/cameras/system_camera_list.h"

#include <algorithm>
#include <fstream>

namespace velmo {

namespace {

// Empty when the file is missing or cannot be read, so an entry without an index never equals "0".
std::string FirstLine(const Path& file)
{
    std::ifstream stream(file);
    std::string line;
    std::getline(stream, line);
    return line;
}

} // namespace

SystemCameraList::SystemCameraList(Path registerFolder, Path nodeFolder)
    : registerFolder_(std::move(registerFolder))
    , nodeFolder_(std::move(nodeFolder))
{
}

std::vector<CameraDevice> SystemCameraList::Devices() const
{
    std::vector<CameraDevice> devices;
    std::error_code ignored;
    // Given an error code, a folder that cannot be opened yields no entries, so the list is empty
    // and nothing is thrown here.
    for (const auto& item : std::filesystem::directory_iterator(registerFolder_, ignored)) {
        const Path& entry = item.path();
        const Path node = nodeFolder_ / entry.filename();
        // A camera's further nodes carry metadata, not pictures.
        const bool givesPictures = entry.filename().string().starts_with("video") && FirstLine(entry / "index") == "0";
        if (givesPictures && std::filesystem::exists(node, ignored))
            devices.push_back({FirstLine(entry / "name"), node});
    }
    // Shorter first, so that video2 comes before video10.
    std::ranges::sort(devices, {},
                      [](const CameraDevice& device) { return std::pair(device.node.native().size(), device.node); });
    return devices;
}

std::vector<std::string> SystemCameraList::Names() const
{
    std::vector<std::string> names;
    for (const CameraDevice& device : Devices())
        names.push_back(device.name);
    return names;
}

void SystemCameraList::RequestAccess()
{
    if (const std::vector<CameraDevice> devices = Devices(); !devices.empty())
        std::ifstream(devices.front().node).close();
}

} // namespace velmo
