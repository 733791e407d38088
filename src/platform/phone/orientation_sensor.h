#pragma once

#include "platform/scene/world.h"

namespace velmo {

enum class DeviceOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp, FaceDown };

class OrientationSensor {
public:
    virtual ~OrientationSensor() = default;

    virtual DeviceOrientation Read() const = 0;
};

/// Takes a window that is wider than high for a phone on its side.
class WindowShapeOrientation : public OrientationSensor {
public:
    DeviceOrientation Read() const override
    {
        const ScreenSize size = World::Current().screen.size;
        return size.width > size.height ? DeviceOrientation::LandscapeRight : DeviceOrientation::Portrait;
    }
};

/// How the current world's device is held.
inline DeviceOrientation Orientation()
{
    return World::Current().Service<OrientationSensor>().Read();
}

} // namespace velmo
