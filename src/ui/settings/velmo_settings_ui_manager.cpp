/*
 * Connects the settings panel's controls to the face manager, the microphone and the preferences.
 * Handlers are subscribed once on creation, and each enabling refreshes the shown values without
 * raising change events. The static methods read, limit and apply stored choices, so they work
 * without a panel too. A microphone change goes out through an event shared in the world, which
 * keeps several panels in step. The simple version leaves the controls for resolution, frame rate,
 * window size, lip sync and closing alone.
 */
#include "ui/settings/velmo_settings_ui_manager.h"

#include "platform/audio/scene/sound.h"
#include "platform/system/preference_store.h"
#include "platform/vision/cameras/camera_list.h"
#include "room/voice/velmo_mic_manager.h"
#include "tracking/desktop/mienso_face_manager.h"

namespace velmo {
namespace {

constexpr int DefaultWindowSize = 2;
constexpr int DefaultLipSyncMethod = 1;
// The highest index accepted from the preferences. A method added after it would be read back as
// this one unless this number grows too.
constexpr int LastLipSyncMethod = 2;

// Fetched from the current world's state, so the panels of that world share one event.
struct SharedByPanels {
    Event<> onChangedMicrophoneDevice;
};

void Copy(const Dropdown& from, Dropdown& to)
{
    // A listing's closing empty line can be among the modes, and is nothing to choose.
    std::vector<std::string> options = from.Options();
    if (!options.empty() && options.back().empty())
        options.pop_back();
    to.SetOptions(std::move(options));
    to.SetValueWithoutNotify(from.Value());
}

/// Shows the first option when there is none with that text.
void ShowOption(Dropdown& dropdown, const std::string& text)
{
    const auto& options = dropdown.Options();
    const auto found = std::ranges::find(options, text);
    dropdown.SetValueWithoutNotify(found != options.end() ? static_cast<int>(found - options.begin()) : 0);
}

} // namespace

std::string VelmoSettingsUIManager::SelectedMicrophone()
{
    return Preferences().GetString(MicDeviceKey);
}

int VelmoSettingsUIManager::StoredWindowSize()
{
    // An index past the end becomes the last entry and a negative one the first. The explicit int
    // is needed because the list's length is unsigned.
    return std::clamp<int>(Preferences().GetInt(WindowSizeKey, DefaultWindowSize), 0, resolutions.size() - 1);
}

int VelmoSettingsUIManager::StoredLipSyncMethod()
{
    // A stored 5 reads as 2, and -1 as 0.
    return std::clamp(Preferences().GetInt(LipSyncMethodKey, DefaultLipSyncMethod), 0, LastLipSyncMethod);
}

void VelmoSettingsUIManager::SelectMicrophone(const std::string& name)
{
    // Stored before the event is raised, because the handlers read the name back through
    // SelectedMicrophone and would otherwise show the old one.
    Preferences().SetString(MicDeviceKey, name);
    OnChangedMicrophoneDevice().Raise();
    log::Info("マイク機器更新 -> {}", name);
    VelmoMicManager::ChangeAudioDevice(name);
}

Event<>& VelmoSettingsUIManager::OnChangedMicrophoneDevice()
{
    return World::Current().State<SharedByPanels>().onChangedMicrophoneDevice;
}

void VelmoSettingsUIManager::ApplyWindowSize(int index)
{
    // An index outside the list leaves the requested size as it was.
    if (index >= 0 && index < std::ssize(resolutions))
        World::Current().screen.requestedSize = resolutions[index];
}

void VelmoSettingsUIManager::OnCreate()
{
    BindCamera();
    BindMicrophone();
    if (!simpleVersion)
        BindFullVersion();
}

void VelmoSettingsUIManager::OnEnable()
{
    SyncCamera();
    SyncMicrophone();
    if (!simpleVersion) {
        windowSizeDropdown->SetValueWithoutNotify(StoredWindowSize());
        lipSyncTypeDropdown->SetValueWithoutNotify(StoredLipSyncMethod());
    }
}

void VelmoSettingsUIManager::BindCamera()
{
    const Handle<MiensoFaceManager> face = MiensoFaceManager::Instance();
    cameraDeviceDropdown->SetOptions(GetWorld().Service<CameraList>().Names());
    ShowOption(*cameraDeviceDropdown, Preferences().GetString(MiensoFaceManager::cameraDeviceKey));
    // Taken from the option shown, which is the first one when the stored camera is not listed.
    selectedCamera = cameraDeviceDropdown->Text();
    // Without a face manager the cameras are still listed, but the controls are disabled and get
    // no handlers.
    if (!face) {
        cameraDeviceDropdown->interactable = cameraCalibrationButton->interactable = false;
        cameraRestartButton->interactable = false;
        return;
    }

    // The manager's settings can also change outside this panel, and its dropdowns are then copied
    // again.
    for (auto* changed : {&face->OnChangedCameraDevice, &face->OnChangedCameraResolution, &face->OnChangedCameraFPS})
        changed->Subscribe(this, [this](const Dropdown&) { SyncCamera(); });
    cameraDeviceDropdown->onValueChanged.Subscribe(this, [this, face](int index) {
        selectedCamera = cameraDeviceDropdown->Text();
        log::Info("カメラ機器更新 -> {}", selectedCamera);
        log::Info("Camera device changed to: {}", selectedCamera);
        // Only the index is passed on, so this list has to keep the order of the manager's own,
        // from which SyncCamera copies it.
        face->SelectTrackingOptions(index);
    });
    cameraCalibrationButton->onClick.Subscribe(this, [face] {
        log::Info("キャリブレーションボタンを押した");
        face->ExecBodyCalibration();
    });
    cameraRestartButton->onClick.Subscribe(this, [face] {
        log::Info("カメラ再起動ボタンを押した");
        face->OnClickReStartCameraButton();
    });
    if (simpleVersion)
        return;
    trackingResolutionDropdown->onValueChanged.Subscribe(this, [face](int index) {
        log::Info("トラッキング解像度ドロップダウン値更新 -> {0}", index);
        face->OnClickResolutionSelectDropDown(index);
    });
    trackingFrameRateDropdown->onValueChanged.Subscribe(this, [face](int index) {
        log::Info("トラッキングフレームレートドロップダウン値更新 -> {0}", index);
        face->OnClickFPSSelectDropDown(index);
    });
}

void VelmoSettingsUIManager::BindMicrophone()
{
    // Also hears changes made by another panel. ShowOption does not notify, or this would select
    // the microphone again and raise the same event without end.
    OnChangedMicrophoneDevice().Subscribe(this, [this] { ShowOption(*microphoneDropdown, SelectedMicrophone()); });
    microphoneDropdown->onValueChanged.Subscribe(this, [this](int index) {
        log::Info("マイク機器ドロップダウン更新 -> {0}", index);
        SelectMicrophone(microphoneDropdown->Text());
    });
    microphoneRestartButton->onClick.Subscribe(this, [this] {
        log::Info("マイク再起動ボタンを押した");
        VelmoMicManager::RestartMic();
        // Lists the devices again, so that one plugged in or removed since the panel opened is
        // taken into account.
        SyncMicrophone();
    });
}

void VelmoSettingsUIManager::BindFullVersion()
{
    // Added in the order of the resolutions, so that the dropdown's index can be stored and used
    // as an index into them.
    for (const auto [width, height] : resolutions)
        windowSizeDropdown->AddOption(Format("{0} x {1}", width, height));
    windowSizeDropdown->onValueChanged.Subscribe(this, [](int index) {
        ApplyWindowSize(index);
        Preferences().SetInt(WindowSizeKey, index);
    });

    lipSyncTypeDropdown->SetOptions({lipSyncTypes.begin(), lipSyncTypes.end()});
    lipSyncTypeDropdown->onValueChanged.Subscribe(this, [](int index) {
        log::Info("リップシンク方式ドロップダウン更新 -> {0}", index);
        // Takes effect at once. A running StoredSettings then notices the changed preference and
        // falls back to the voice if the picture was chosen without a tracker.
        VelmoMicManager::ChangeLipSyncMethod(index);
        Preferences().SetInt(LipSyncMethodKey, index);
    });

    // The panel is only hidden, so its handlers remain, and opening it again refreshes the values
    // through OnEnable.
    closeButton->onClick.Subscribe(this, [this] { Object().SetActive(false); });
}

void VelmoSettingsUIManager::SyncCamera()
{
    const Handle<MiensoFaceManager> face = MiensoFaceManager::Instance();
    // The camera list made in BindCamera then stays as it is.
    if (!face)
        return;
    Copy(*face->CameraDeviceDropDown, *cameraDeviceDropdown);
    if (!simpleVersion) {
        Copy(*face->CameraResolutionDropdown, *trackingResolutionDropdown);
        Copy(*face->FPSSelectDropDown, *trackingFrameRateDropdown);
    }
}

void VelmoSettingsUIManager::SyncMicrophone()
{
    microphoneDropdown->SetOptions(Sound().MicrophoneNames());
    // If the stored microphone is missing, the first one is shown, but the stored name does not
    // change until the user picks another.
    ShowOption(*microphoneDropdown, SelectedMicrophone());
}

} // namespace velmo
