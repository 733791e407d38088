// From the start of a process to its first frame on the screen, which for Velmo shows the login.

#include "app/application.h"
#include "programs/local_server.h"
#include "support/figure.h"

#include <iostream>

namespace {

using namespace velmo;

/// The application exactly as `velmo` runs it, and a line for each frame.
int RunAndReportFrames(int argc, char** argv)
{
    Application application(argc, argv, {.config = argv[1], .dataDir = argv[2]});
    QObject::connect(&application.Window(), &QQuickWindow::frameSwapped, [] { std::cout << "frame" << std::endl; });
    return application.Run();
}

double MillisecondsToFirstFrame(const std::string& name, const std::vector<std::string>& arguments)
{
    std::optional<test::Program> program;
    return bench::Milliseconds([&] {
        if (!program.emplace(name, arguments).WaitForOutput("frame"))
            throw std::runtime_error(name + " drew nothing: " + program->Errors());
    });
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3)
        return RunAndReportFrames(argc, argv);

    constexpr int runs = 7;
    const test::LocalServer server;
    std::vector<double> empty;
    std::vector<double> velmo;
    for (int run = 0; run < runs; ++run) {
        empty.push_back(MillisecondsToFirstFrame("empty-window", {}));
        velmo.push_back(MillisecondsToFirstFrame("bench-startup", {server.Config(), server.folder / "data"}));
    }
    bench::PrintFigure("first_frame", bench::Median(velmo), "ms");
    bench::PrintFigure("empty_window", bench::Median(empty), "ms");
    bench::PrintFigure("ratio", bench::Median(velmo) / bench::Median(empty), "x");
}
