#pragma once

#include <string>
#include <vector>

namespace velmo {

/// The cameras of this device. A camera's index is its place in the list, in the application and the tracker alike.
class CameraList {
public:
    virtual ~CameraList() = default;

    /// The cameras that are attached right now. Opens none of them, so it is cheap enough for any frame.
    virtual std::vector<std::string> Names() const = 0;

    /// Opens the first camera and closes it at once, which makes a system that guards its cameras ask the user.
    virtual void RequestAccess() { }
};

} // namespace velmo
