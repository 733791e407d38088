#pragma once

#include "platform/scene/world.h"

namespace velmo {

inline constexpr const char* CameraPermission = "android.permission.CAMERA";
inline constexpr const char* MicrophonePermission = "android.permission.RECORD_AUDIO";

/// What the user allows the application to use.
class RuntimePermissions {
public:
    virtual ~RuntimePermissions() = default;

    virtual bool IsGranted(const std::string& permission) const = 0;
    /// Shows the system's dialog and returns without waiting for the answer.
    virtual void Request(const std::string& permission) = 0;
};

/// A desktop asks for nothing.
class GrantedPermissions : public RuntimePermissions {
public:
    bool IsGranted(const std::string&) const override { return true; }
    void Request(const std::string&) override { }
};

/// The current world's.
inline RuntimePermissions& Permissions()
{
    return World::Current().Service<RuntimePermissions>();
}

} // namespace velmo
