/*
 * Lists and opens the machine's microphones and speaker through cubeb. Each call makes its own
 * connection; a listing drops it again, while an opened stream takes it over and keeps it.
 * Microphones are found by the names that ListMicrophones makes up, so listing and opening must
 * both go through it. Failures come out as an empty list or a null stream.
 */
#include "platform/audio/devices/system_sound_devices.h"

#include "platform/audio/devices/system_sound_stream.h"
#include "platform/base/format.h"

#include <algorithm>
#include <span>
#include <utility>

namespace velmo::audio {
namespace {

// When cubeb_init fails the pointer is null, and a unique_ptr does not call its deleter on null.
SoundContext Connect()
{
    cubeb* context = nullptr;
    return {cubeb_init(&context, "Velmo", nullptr) == CUBEB_OK ? context : nullptr, cubeb_destroy};
}

bool IsMicrophone(const cubeb_device_info& info)
{
    // A monitor records whatever the machine plays, which nobody means to send into a room.
    return info.state == CUBEB_DEVICE_STATE_ENABLED && info.device_id
        && !std::string_view(info.device_id).ends_with(".monitor");
}

// A null context gives an empty list, so callers need not check the connection first.
std::vector<InputDevice> ListMicrophones(cubeb* context)
{
    std::vector<InputDevice> devices;
    cubeb_device_collection found{};
    if (!context || cubeb_enumerate_devices(context, CUBEB_DEVICE_TYPE_INPUT, &found) != CUBEB_OK)
        return devices;
    for (const cubeb_device_info& info : std::span(found.device, found.count)) {
        if (!IsMicrophone(info))
            continue;
        const std::string label = info.friendly_name ? info.friendly_name : info.device_id;
        std::string name = label;
        // Names must be distinct because they are all that OpenMicrophone gets. Three devices
        // labelled "USB" become "USB", "USB (2)" and "USB (3)", in the order in which the system
        // lists them.
        for (int twin = 2; std::ranges::count(devices, name, &InputDevice::name) > 0; ++twin)
            name = Format("{} ({})", label, twin);
        // A preferred device goes to the front, which keeps the promise that the default comes
        // first.
        devices.insert(info.preferred ? devices.begin() : devices.end(), {name, info.device_id, info.devid});
    }
    // This frees the strings that each info pointed to; the list holds copies of them.
    cubeb_device_collection_destroy(context, &found);
    return devices;
}

// The stream's constructor reports failure through Failed() and does not throw, so a stream that
// did not start is turned into null here.
template <class... Args>
std::unique_ptr<SoundStream> Start(Args&&... args)
{
    auto stream = std::make_unique<SystemSoundStream>(std::forward<Args>(args)...);
    return stream->Failed() ? nullptr : std::move(stream);
}

} // namespace

SystemSoundDevices::SystemSoundDevices(std::string onlyMicrophone)
    : onlyMicrophone_(std::move(onlyMicrophone))
{
}

std::vector<std::string> SystemSoundDevices::MicrophoneNames()
{
    std::vector<std::string> names;
    // Only names may be taken from this list: the handles lapse with the temporary connection.
    for (InputDevice& device : ListMicrophones(Connect().get())) {
        if (onlyMicrophone_.empty() || device.name == onlyMicrophone_)
            names.push_back(std::move(device.name));
    }
    return names;
}

std::unique_ptr<SoundStream> SystemSoundDevices::OpenMicrophone(const std::string& name, Capture capture)
{
    if (!onlyMicrophone_.empty() && name != onlyMicrophone_)
        return nullptr;
    SoundContext context = Connect();
    const std::vector<InputDevice> devices = ListMicrophones(context.get());
    const auto device = std::ranges::find(devices, name, &InputDevice::name);
    // The handle is valid only with the context that listed it, so that same context moves into
    // the stream.
    return device == devices.end() ? nullptr : Start(std::move(context), *device, std::move(capture));
}

std::unique_ptr<SoundStream> SystemSoundDevices::OpenSpeaker(Render render)
{
    SoundContext context = Connect();
    // Checked here because no device list stands between a missing connection and the stream, as
    // it does for a microphone.
    return context ? Start(std::move(context), std::move(render)) : nullptr;
}

} // namespace velmo::audio
