#pragma once

#include <CLI/App.hpp>

namespace velmo {

/// `velmo-server matchmaker` and `velmo-server relay`: the two servers that stand on the internet.
void AddMatchmakerCommand(CLI::App& program);
void AddRelayCommand(CLI::App& program);

} // namespace velmo
