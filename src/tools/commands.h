#pragma once

#include <CLI/App.hpp>

namespace velmo::tools {

/// Adds every sub-command. A command reports failure by throwing; the message is printed and the exit status is 1.
void AddCommands(CLI::App& program);

void AddAvatarsCommand(CLI::App& program);
void AddBackgroundsCommand(CLI::App& program);
void AddCopyImageCommand(CLI::App& program);
void AddExpressionsCommand(CLI::App& program);
void AddMaskAddressesCommand(CLI::App& program);
void AddVowelFiguresCommand(CLI::App& program);

} // namespace velmo::tools
