#pragma once

#include "platform/base/callback.h"
#include "platform/system/process/child_processes.h"
#include "platform/system/process/mienso_process_interface.h"
#include "tracking/desktop/mienso.h"

namespace velmo {

/// Starts, watches and stops the face tracker's process, of which at most one runs, and judges what it prints.
class MiensoLauncher : public Component {
public:
    ~MiensoLauncher() override { StopTracker(); }

    /// When not set, the receiver on the same object.
    Handle<Mienso> miensoTarget;
    /// Either a camera or, with -1 here, a video file.
    int cameraIndex = -1;
    Path videoPath;
    bool autoStart = false;
    bool autoListCameras = false;
    /// Discards the tracker's output, so that nothing is judged.
    bool dontPrint = true;
    /// Looks for a free port above the receiver's, unless that is listening already.
    bool dynamicPort = false;

    Path exePath = "facetracker.exe";
    Path modelPath = "models\\";
    /// Names and their arguments as separate items.
    std::vector<std::string> commandlineOptions{"--silent", "1", "--max-threads", "1"};
    /// Appended to the command line as it stands, so it must be quoted already.
    std::string extraOptions;
    bool logCommandline = false;

    /// Starts through `MiensoProcessInterface`. The output then goes, unjudged, to two files in the data folder.
    bool usePinvoke = false;
    bool usePinvokeListCameras = false;
    std::string pinvokeStdOut = "output.txt";
    std::string pinvokeStdErr = "error.txt";

    /// Refreshed every frame.
    bool trackerAlive = false;
    bool logTrackingState = false;

    /// Output that means that the camera cannot be used, unless `IgnoreError` comes with it. The misspelling is the
    /// tracker's own.
    std::vector<std::string> JudgeFailedString{
        "DShowCapture exception", "OpenCV: camera faileda to properly initialize!", "Exception: 指定カメラなし"};
    std::string IgnoreError = "UnicodeEncodeError";
    static constexpr std::string_view JudgeDisconnectedString() { return "Failed to reinitialize"; }

    /// Stops the tracker that runs and starts another; true when that one runs. A problem with the setup is logged.
    /// Throws for an argument that cannot be passed and when the process cannot be created.
    bool StartTracker();
    void StopTracker();
    /// Logs the first problem. Without `requireTarget` only the tracker's files are checked, not what it is to track.
    bool CheckSetup(bool requireTarget);

    /// Both wait for the tracker, and give none when the setup is wrong.
    std::optional<std::vector<std::string>> ListCameras();
    /// Throws when the tracker prints anything but numbers.
    std::optional<std::vector<float>> Benchmark(int threads);

    /// Joins arguments to a command line. Throws `std::out_of_range` for one that holds a NUL or a line break.
    static std::string EscapeArguments(const std::vector<std::string>& args);

    void SetOption(const std::string& name, const std::optional<std::string>& argument = {});
    void UnsetOption(const std::string& name, bool hasArgument);

    /// The camera cannot be used.
    void SetFailedCallback(Callback<> callback) { onFailed_ = std::move(callback); }
    /// The camera has been lost.
    void SetDisconnectedCallback(Callback<> callback) { onDisconnected_ = std::move(callback); }
    /// The first frames after a start have arrived.
    void SetSucceedCallback(Callback<> callback) { onSucceeded_ = std::move(callback); }
    /// Gets the capture modes that the tracker prints for the option "-a".
    void SetListingCallback(Callback<const std::string&> callback) { onListing_ = std::move(callback); }

protected:
    void Start() override;
    void Update() override;
    void OnQuit() override { StopTracker(); }
    void OnDestroy() override { StopTracker(); }

private:
    bool CheckTarget() const;
    bool ChooseFreePort();
    std::string CommandLine() const;
    void StartNatively(const std::string& commandLine);
    std::vector<std::string> RunForLines(const std::string& commandLine) const;
    void Judge(const std::string& batch);
    void LogCameras();

    std::unique_ptr<ChildProcess> trackerProcess;
    MiensoProcessInterface::Handles nativeProcess_;
    /// The last lines that the tracker printed, which tell why it ended.
    std::string lastWords_;
    /// The receiver's count at the start; none once it has grown.
    std::optional<int> packetsAtStart_;

    Callback<> onFailed_;
    Callback<> onDisconnected_;
    Callback<> onSucceeded_;
    Callback<const std::string&> onListing_;
};

} // namespace velmo
