#pragma once

#include "platform/vision/cameras/camera_list.h"

namespace velmo {

/// A list that holds what it is given.
class FixedCameraList : public CameraList {
public:
    std::vector<std::string> names;

    std::vector<std::string> Names() const override { return names; }
};

} // namespace velmo
