/*
 * Asks for the camera and then the microphone permission, repeating each request until it is
 * granted. The microphone's turn comes only once the camera is granted. A permission already
 * granted causes no request.
 */
#include "core/phone/velmo_request_permissions.h"

#include "platform/phone/permissions.h"

namespace velmo {

namespace {

constexpr float RepeatSeconds = 0.5F;

Routine RequestUntilGranted(std::string permission)
{
    while (!Permissions().IsGranted(permission)) {
        Permissions().Request(permission);
        // Frame times are added up until they exceed half a second, so the grant is checked again
        // only after that wait.
        for (float waited = 0; waited <= RepeatSeconds; waited += World::Current().DeltaTime())
            co_await NextFrame();
    }
}

Routine RequestCameraThenMicrophone()
{
    auto camera = RequestUntilGranted(CameraPermission);
    co_await camera;
    auto microphone = RequestUntilGranted(MicrophonePermission);
    co_await microphone;
}

} // namespace

bool VelmoRequestPermissions::HasCameraPermission() const
{
    return Permissions().IsGranted(CameraPermission);
}

bool VelmoRequestPermissions::HasMicPermission() const
{
    return Permissions().IsGranted(MicrophonePermission);
}

void VelmoRequestPermissions::RequestPermission(std::string permission)
{
    // The routine gets its own string, since it can run on long after this call returns.
    StartRoutine(RequestUntilGranted(std::move(permission)));
}

void VelmoRequestPermissions::Start()
{
    StartRoutine(RequestCameraThenMicrophone());
}

} // namespace velmo
