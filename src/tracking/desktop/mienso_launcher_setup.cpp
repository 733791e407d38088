// What the launcher checks and puts together before a start.

#include "tracking/desktop/mienso_launcher.h"

#include "platform/system/process/command_line.h"

namespace velmo {
namespace {

constexpr int PortsToSearch = 500;

std::filesystem::file_type TypeOf(const Path& path)
{
    std::error_code unreadable;
    return status(path, unreadable).type();
}

bool IsFile(const Path& path)
{
    return TypeOf(path) == std::filesystem::file_type::regular;
}

bool Refuse(std::string_view problem)
{
    log::Error("{}", problem);
    return false;
}

} // namespace

bool MiensoLauncher::CheckSetup(bool requireTarget)
{
    if (!miensoTarget)
        miensoTarget = Object().GetComponent<Mienso>();
    if (!miensoTarget)
        return Refuse("QFT : MiensoTargetがセットされていません。");
    if (!IsFile(exePath)) {
        log::Warning("QFT : FaceTracker.exeが見つかりません。");
        return false;
    }
    if (TypeOf(modelPath) != std::filesystem::file_type::directory)
        return Refuse("QFT : Modelsディレクトリが見つかりません。");
    return !requireTarget || CheckTarget();
}

bool MiensoLauncher::CheckTarget() const
{
    if (!IsIpv4Address(miensoTarget->listenAddress))
        return Refuse("QFT : Miensoで指定されているIPアドレスは無効です。");
    if (miensoTarget->listenPort < 1 || miensoTarget->listenPort > HighestPort)
        return Refuse("QFT : Miensoで指定されているポート値は無効です。");
    if (cameraIndex >= 0)
        return videoPath.empty()
            || Refuse("QFT : カメラインデックスとビデオファイルの両方を入力することは出来ません。");
    if (videoPath.empty())
        return Refuse("QFT : カメラまたはビデオファイルがありません。");
    return IsFile(videoPath) || Refuse("QFT : 指定されたビデオファイルは存在しません。");
}

bool MiensoLauncher::ChooseFreePort()
{
    const int last = std::min(miensoTarget->listenPort + PortsToSearch, HighestPort);
    for (int port = miensoTarget->listenPort + 1; port <= last; ++port) {
        if (!GetWorld().Service<UdpSockets>().IsPortTaken(port)) {
            miensoTarget->listenPort = port;
            return true;
        }
    }
    return Refuse("QFT : 空いているポートがありません。");
}

std::string MiensoLauncher::CommandLine() const
{
    const std::string port = std::to_string(miensoTarget->listenPort);
    const std::string capture = videoPath.empty() ? std::to_string(cameraIndex) : videoPath.string();
    std::vector<std::string> arguments{"--ip",        miensoTarget->listenAddress, "--port",    port,
                                       "--model-dir", modelPath.string(),          "--capture", capture};
    arguments.insert(arguments.end(), commandlineOptions.begin(), commandlineOptions.end());
    return EscapeArguments(arguments) + (extraOptions.empty() ? "" : " " + extraOptions);
}

std::string MiensoLauncher::EscapeArguments(const std::vector<std::string>& args)
{
    using namespace std::string_view_literals;
    std::string commandLine;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& argument = args[i];
        if (argument.find_first_of("\0\r\n"sv) != std::string::npos)
            throw std::out_of_range(Format("args[{}] holds a NUL or a line break", i));
        const bool plain = !argument.empty() && argument.find_first_of(" \t\v\f\"") == std::string::npos;
        commandLine += (i > 0 ? " " : "") + (plain ? argument : QuoteArgument(argument));
    }
    return commandLine;
}

void MiensoLauncher::SetOption(const std::string& name, const std::optional<std::string>& argument)
{
    UnsetOption(name, argument.has_value());
    commandlineOptions.push_back(name);
    if (argument)
        commandlineOptions.push_back(*argument);
}

void MiensoLauncher::UnsetOption(const std::string& name, bool hasArgument)
{
    const auto option = std::ranges::find(commandlineOptions, name);
    commandlineOptions.erase(option, std::ranges::next(option, hasArgument ? 2 : 1, commandlineOptions.end()));
}

} // namespace velmo
