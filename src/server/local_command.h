#pragma once

#include <CLI/App.hpp>

namespace velmo {

/// `velmo-server local`: everything that the application needs, on this machine only.
void AddLocalCommand(CLI::App& program);

} // namespace velmo
