#pragma once

#include "core/config/window_sizes.h"
#include "platform/controls/button.h"
#include "platform/controls/dropdown.h"
#include "platform/scene/one_per_world.h"

namespace velmo {

/// The settings panel. Its camera choices are copies of the face manager's; the others are kept in the preferences,
/// from where `StoredSettings` applies them at launch.
class VelmoSettingsUIManager : public Component, public OnePerWorld<VelmoSettingsUIManager> {
public:
    static constexpr const auto& resolutions = WindowSizes;
    static constexpr const char* WindowSizeKey = "resolution";
    static constexpr const char* MicDeviceKey = "SelectedMicrophone";
    static constexpr const char* LipSyncMethodKey = "LipSyncDropdown";
    /// By the method's number.
    static constexpr std::array lipSyncTypes{"画像認識", "音声認識"};

    bool simpleVersion = false;
    Handle<Dropdown> cameraDeviceDropdown;
    Handle<Button> cameraCalibrationButton;
    Handle<Button> cameraRestartButton;
    Handle<Dropdown> microphoneDropdown;
    Handle<Button> microphoneRestartButton;

    /// The simple version has none of these.
    Handle<Button> closeButton;
    Handle<Dropdown> windowSizeDropdown;
    Handle<Dropdown> trackingResolutionDropdown;
    Handle<Dropdown> trackingFrameRateDropdown;
    Handle<Dropdown> lipSyncTypeDropdown;

    /// The name of the camera that was last chosen here.
    std::string selectedCamera;

    /// The stored choices. The two numbers are clamped; a lip-sync method of 2 is the voice with another profile.
    static std::string SelectedMicrophone();
    static int StoredWindowSize();
    static int StoredLipSyncMethod();

    /// Stores the microphone, tells every panel and switches to it.
    static void SelectMicrophone(const std::string& name);
    static Event<>& OnChangedMicrophoneDevice();
    /// An index that names no size changes nothing.
    static void ApplyWindowSize(int index);

private:
    void OnCreate() override;
    void OnEnable() override;

    void BindCamera();
    void BindMicrophone();
    void BindFullVersion();

    /// Brings the dropdowns in line with the face manager, the devices and the stored choices, raising no event.
    void SyncCamera();
    void SyncMicrophone();
};

} // namespace velmo
