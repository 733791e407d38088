#pragma once

#include "app/options.h"
#include "common/platform_enum.h"
#include "platform/scene/world.h"
#include "platform/view/world_window.h"

#include <QApplication>

namespace velmo {

/// The whole program: a world with the real services, in its window. There is one per process.
class Application {
public:
    /// Throws `SettingsError`, before any window is needed, when the configuration cannot be used.
    Application(int& argc, char** argv, const Options& options);

    World& GetWorld() { return *world_; }
    WorldWindow& Window() { return *window_; }

    /// From now on SIGTERM and SIGINT ask the world to quit.
    void QuitOnSignals();
    /// Runs until the user, SIGTERM or SIGINT ends the application.
    int Run();

private:
    void OpenWindow(PlatformEnum platform);

    std::optional<QApplication> qt_;
    std::optional<World> world_;
    std::optional<WorldWindow> window_;
};

/// Makes the application and gives what `use` returns, unless the application has ended in order to be relaunched:
/// then the process starts over.
int RunApplication(int argc, char** argv, const Options& options,
                   const std::function<int(Application&)>& use = &Application::Run);

/// Prints an error that ended a program built on `Application`, and gives its exit status.
int ReportFatalError(const std::exception& error);
/// For a start from the desktop, where nobody reads the terminal: shows the error in a window until it is closed.
/// Does nothing without a display.
void ShowFatalErrorWindow(const std::exception& error, int argc, char** argv);

} // namespace velmo
