#include "tracking/desktop/mienso_launcher.h"

#include "platform/system/app_info.h"
#include "platform/system/text.h"

namespace velmo {
namespace {

constexpr std::size_t LongestLastWords = 4096;

} // namespace

void MiensoLauncher::Start()
{
    if (autoStart)
        StartTracker();
    if (autoListCameras)
        LogCameras();
}

bool MiensoLauncher::StartTracker()
{
    if (!CheckSetup(true) || (dynamicPort && !miensoTarget->Listening() && !ChooseFreePort()))
        return false;
    // The receiver may move to another port, so it goes before the command line. Without one, the tracker would
    // send this user's face to whichever program has that port.
    miensoTarget->Start();
    if (!miensoTarget->Listening())
        return false;
    const std::string commandLine = CommandLine();
    if (logCommandline)
        log::Info("Starting tracker: {}", commandLine);

    StopTracker();
    if (usePinvoke) {
        StartNatively(commandLine);
        return trackerAlive = MiensoProcessInterface::Alive(nativeProcess_.processHandle);
    }
    packetsAtStart_ = miensoTarget->ReceivedPackets();
    const auto output = dontPrint ? ChildProcesses::Output::Discard : ChildProcesses::Output::Capture;
    trackerProcess = GetWorld().Service<ChildProcesses>().Start(exePath, commandLine, output);
    // Even if it has ended already, it counts as alive until the next frame has judged its output.
    trackerAlive = true;
    return !trackerProcess->ExitCode();
}

void MiensoLauncher::StartNatively(const std::string& commandLine)
{
    const MiensoProcessInterface::Launch launch{
        .exePath = exePath,
        .commandLine = "facetracker " + commandLine,
        .folder = exePath.parent_path(),
        .outputFile = App().dataFolder / pinvokeStdOut,
        .errorFile = App().dataFolder / pinvokeStdErr,
    };
    MiensoProcessInterface::Start(launch, nativeProcess_);
}

void MiensoLauncher::StopTracker()
{
    MiensoProcessInterface::Close(nativeProcess_);
    trackerProcess.reset();
    trackerAlive = false;
    lastWords_.clear();
}

void MiensoLauncher::Update()
{
    if (!trackerProcess) {
        trackerAlive = nativeProcess_.processHandle != 0 && MiensoProcessInterface::Alive(nativeProcess_.processHandle);
        return;
    }
    if (packetsAtStart_ && miensoTarget->ReceivedPackets() != packetsAtStart_) {
        packetsAtStart_.reset();
        onSucceeded_();
    }

    // Asked first, so that the batch holds all that an ended tracker has printed.
    const std::optional<int> exitCode = trackerProcess->ExitCode();
    const std::string batch = trackerProcess->TakeLines();
    lastWords_ += batch;
    if (lastWords_.size() > LongestLastWords)
        lastWords_.erase(0, lastWords_.find('\n', lastWords_.size() - LongestLastWords) + 1);
    if (exitCode.value_or(0) != 0)
        log::Warning("Tracker: 終了コード{} {}", *exitCode, lastWords_.substr(0, lastWords_.rfind('\n')));
    if (exitCode)
        StopTracker();
    if (!batch.empty())
        Judge(batch);
}

void MiensoLauncher::Judge(const std::string& batch)
{
    if (Contains(extraOptions, "-a") && Contains(batch, "Resolution:"))
        onListing_(batch);

    const auto failure =
        std::ranges::find_if(JudgeFailedString, [&](const auto& text) { return Contains(batch, text); });
    if (Contains(batch, JudgeDisconnectedString())) {
        log::Error("Tracker: {}", batch);
        onDisconnected_();
    } else if (failure != JudgeFailedString.end() && !Contains(batch, IgnoreError)) {
        log::Info("{0}が検出されたためQFTを停止", *failure);
        log::Info("Tracker: {}", batch);
        onFailed_();
    }
    if (logTrackingState)
        log::Info("Tracker: {}", batch);
}

} // namespace velmo
