// The launcher's runs of the tracker that print an answer and end.

#include "tracking/desktop/mienso_launcher.h"

#include "platform/system/text.h"
#include "tracking/desktop/capture_library.h"

#include <charconv>

namespace velmo {
namespace {

constexpr std::chrono::seconds LongestRun{120};
constexpr std::size_t NameBufferSize = 2048;

std::vector<std::string> AskCaptureLibrary()
{
    const std::unique_ptr<Capture, decltype(&destroy_capture)> capture(create_capture(), destroy_capture);
    std::vector<std::string> names;
    std::array<char, NameBufferSize> buffer{};
    for (int index = 0; index < get_devices(capture.get()); ++index) {
        get_device(capture.get(), index, buffer);
        names.emplace_back(buffer.data());
    }
    return names;
}

float ParseNumber(const std::string& text)
{
    float number = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc{} || stop != end)
        throw ProcessError(Format("the tracker's benchmark printed \"{}\", which is no number", text));
    return number;
}

} // namespace

std::vector<std::string> MiensoLauncher::RunForLines(const std::string& commandLine) const
{
    return NonEmptyLines(GetWorld().Service<ChildProcesses>().Run(exePath, commandLine, LongestRun));
}

std::optional<std::vector<std::string>> MiensoLauncher::ListCameras()
{
    if (usePinvoke || usePinvokeListCameras)
        return AskCaptureLibrary();
    if (!CheckSetup(false))
        return std::nullopt;
    return RunForLines("--list-cameras 2");
}

void MiensoLauncher::LogCameras()
{
    const std::vector<std::string> names = ListCameras().value_or(std::vector<std::string>{});
    std::string list = "Cameras:";
    for (std::size_t index = 0; index < names.size(); ++index)
        list += Format("\n{} = {}", index, names[index]);
    log::Info("{}", names.empty() ? "No cameras found." : list);
}

std::optional<std::vector<float>> MiensoLauncher::Benchmark(int threads)
{
    if (!CheckSetup(false))
        return std::nullopt;
    std::vector<float> results;
    for (const std::string& line : RunForLines(Format("--benchmark 1 --priority 4 --max-threads {}", threads)))
        results.push_back(ParseNumber(line));
    return results;
}

} // namespace velmo
