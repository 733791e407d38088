/*
 * Registers the subcommands of the tools program on one parser and makes it insist on exactly one
 * of them.
 */
#include "tools/commands.h"

namespace velmo::tools {

void AddCommands(CLI::App& program)
{
    program.require_subcommand(1);
    AddAvatarsCommand(program);
    AddBackgroundsCommand(program);
    AddCopyImageCommand(program);
    AddExpressionsCommand(program);
    AddMaskAddressesCommand(program);
    AddVowelFiguresCommand(program);
}

} // namespace velmo::tools
