#pragma once

#include "platform/base/pending.h"
#include "platform/base/services.h"

#include <string>

namespace velmo {

struct GraphicsDescription {
    std::string name;
    /// 0 when the driver does not tell.
    int memoryMegabytes = 0;
    int renderTargetCount = 0;
};

/// What a failure report says about the machine. Texts that cannot be found out are empty.
struct DeviceDescription {
    std::string model;
    std::string name;
    std::string type;
    std::string uniqueIdentifier;
    std::string operatingSystem;
    std::string operatingSystemFamily;
    int processorCount = 0;
    std::string processorType;
    int memoryMegabytes = 0;
    GraphicsDescription graphics;
    /// The first IPv4 address of the device's own host name.
    std::string localAddress;
    /// 0 to 1, or -1 without a battery.
    float batteryLevel = -1;
    std::string batteryStatus = "Unknown";
    std::string language;
};

class DeviceInspector {
public:
    virtual ~DeviceInspector() = default;

    /// Takes a while because it looks up the host name.
    virtual Pending<DeviceDescription> Describe() = 0;
};

/// The current world's.
inline DeviceInspector& Device()
{
    return Services::Current().Get<DeviceInspector>();
}

} // namespace velmo
