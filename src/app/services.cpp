/*
 * Fills the world with the services that reach the real machine: clock, files, keychain, sockets,
 * child processes, cameras, sound and network. It has to run before a scene starts, because
 * components ask the world for these services. Preferences and the login entry both depend on the
 * data folder, so two folders give two separate sets. The order matters only at the end, where the
 * face-mesh plugin needs the bridge.
 */
#include "app/services.h"

#include "app/version.h"
#include "platform/audio/devices/system_sound_devices.h"
#include "platform/phone/orientation_sensor.h"
#include "platform/phone/permissions.h"
#include "platform/system/app_info.h"
#include "platform/system/preference_store.h"
#include "platform/system/process/child_processes.h"
#include "platform/system/qt/keychain.h"
#include "platform/system/qt/network_http_client.h"
#include "platform/system/qt/this_device.h"
#include "platform/system/system_clock.h"
#include "platform/system/udp/udp_sockets.h"
#include "platform/transport/network.h"
#include "platform/view/desktop_file_dialog.h"
#include "platform/vision/cameras/system_camera_list.h"
#include "platform/vision/capture/capture.h"
#include "platform/vision/mesh/face_mesh_plugin.h"

namespace velmo {

void ProvideRealServices(World& world, const AppSettings& settings, const Path& dataFolder,
                         const std::string& onlyMicrophone)
{
    world.Provide(std::make_shared<AppInfo>(AppInfo{ProductName, Version, RuntimePlatform::Linux, dataFolder}));
    // Services are looked up by type. The interface is named here because the type would otherwise
    // be that of the concrete class, and a request for a WallClock would not find it. The same
    // holds for the other calls that name a type.
    world.Provide<WallClock>(std::make_shared<SystemClock>());
    world.Provide(std::make_shared<PreferenceStore>(dataFolder / "preferences.json"));
    // One entry per data folder, so that copies on one machine remember their own logins.
    world.Provide(MakeKeychainEntry(ProductName, "login:" + dataFolder.string()));
    world.Provide(MakeSystemUdpSockets());
    world.Provide(MakeSystemChildProcesses());
    world.Provide<CameraList>(std::make_shared<SystemCameraList>());
    world.Provide(MakeNetworkHttpClient());
    world.Provide(MakeThisDevice());
    world.Provide(MakeDesktopFileDialog());
    world.Provide<transport::Network>(transport::MakeSocketNetwork());
    // The name of the microphone is passed on as it is, and the sound devices decide what to do
    // with it.
    world.Provide<audio::SoundDevices>(std::make_shared<audio::SystemSoundDevices>(onlyMicrophone));

    // The phone's interfaces are provided on Linux too, so that the mobile scene finds them when
    // it is chosen on a desktop machine.
    world.Provide<RuntimePermissions>(std::make_shared<GrantedPermissions>());
    world.Provide<OrientationSensor>(std::make_shared<WindowShapeOrientation>());
    world.Provide(std::make_shared<JavaBridge>());
    // The plugin registers itself with the bridge provided one line earlier, so these two steps
    // cannot change places. Model and video paths come from the tracker settings, and the capture
    // function is passed in along with them.
    vision::RegisterFaceMeshPlugin(world.Service<JavaBridge>(),
                                   {settings.tracker.modelPath, settings.tracker.videoPath, vision::OpenCapture});
}

} // namespace velmo
