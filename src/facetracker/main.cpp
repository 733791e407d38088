#include "facetracker/commands.h"
#include "facetracker/texts.h"

#include <iostream>
#include <thread>

#include <CLI/CLI.hpp>
#include <QCoreApplication>
#include <sys/resource.h>
#include <unistd.h>

namespace {

using namespace velmo;

/// A camera must not stay on after the application has gone, however it went. The kernel's own notice is of no
/// use here: it comes when the thread that started this program ends.
void EndWithParent()
{
    std::thread([parent = getppid()] {
        while (getppid() == parent)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        std::_Exit(EXIT_FAILURE);
    }).detach();
}

void SetPriority(int priority)
{
    constexpr int nicenessPerStep = 5;
    if (priority != facetracker::NormalPriority)
        setpriority(PRIO_PROCESS, 0, (facetracker::NormalPriority - priority) * nicenessPerStep);
}

} // namespace

int main(int argc, char** argv)
{
    EndWithParent();
    facetracker::Options options;
    CLI::App program("Follows a face in a camera's or a video's pictures and sends it to Velmo.", "facetracker");
    program.set_version_flag("--version", "facetracker " VELMO_VERSION);
    facetracker::AddOptions(program, options);
    try {
        program.parse(argc, argv);
        SetPriority(options.priority);
        const QCoreApplication application(argc, argv);
        facetracker::Run(options);
        return 0;
    } catch (const CLI::ParseError& error) {
        return program.exit(error) == 0 ? 0 : 2;
    } catch (const vision::CaptureError& error) {
        std::cerr << facetracker::DescribeFailure(error);
    } catch (const std::exception& error) {
        std::cerr << "facetracker: " << error.what() << '\n';
    }
    return 1;
}
