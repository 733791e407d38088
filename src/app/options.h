#pragma once

#include "platform/system/files.h"

namespace CLI {
class App;
}

namespace velmo {

struct Options {
    /// Default: velmo.toml in the data folder.
    Path config;
    /// Default: the platform's per-user folder.
    Path dataDir;
    /// Default: the scene for the platform.
    std::string scene;
    /// Default: the user chooses among all.
    std::string microphone;
    bool verbose = false;
    /// Also shows an error that ends the start in a window, as the desktop's menu entry asks.
    bool errorsInWindow = false;
};

/// Declares the application's command line, `--version` included.
void AddOptions(CLI::App& program, Options& options);

} // namespace velmo
