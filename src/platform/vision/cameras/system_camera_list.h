#pragma once

#include "platform/system/files.h"
#include "platform/vision/cameras/camera_list.h"

namespace velmo {

struct CameraDevice {
    std::string name;
    Path node;
};

/// Reads the kernel's register of video devices. The media library could list them too, but only after loading
/// all its codecs.
class SystemCameraList : public CameraList {
public:
    explicit SystemCameraList(Path registerFolder = "/sys/class/video4linux", Path nodeFolder = "/dev");

    std::vector<CameraDevice> Devices() const;
    std::vector<std::string> Names() const override;
    void RequestAccess() override;

private:
    Path registerFolder_;
    Path nodeFolder_;
};

} // namespace velmo
