#pragma once

#include "platform/system/device.h"

namespace velmo {

/// Describes the machine the program runs on. It needs a `QGuiApplication` and its event loop.
std::shared_ptr<DeviceInspector> MakeThisDevice();

} // namespace velmo
