/*
 * Registers three subcommands, requires one of them, and turns the outcome into an exit code.
 */
#include "server/local_command.h"
#include "server/room_commands.h"
#include "server/termination.h"

#include "platform/base/log.h"
#include "platform/system/settings_file.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv)
{
    using namespace velmo;
    CLI::App program("The servers behind Velmo's rooms.", "velmo-server");
    program.set_version_flag("--version", "velmo-server " VELMO_VERSION);
    program.require_subcommand(1);
    AddLocalCommand(program);
    AddMatchmakerCommand(program);
    AddRelayCommand(program);

    // Must precede `parse`, which runs the chosen command through its callback.
    HoldTerminationSignals();
    try {
        program.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Help and version requests also arrive as parse errors, with exit code 0; real usage
        // errors become 2.
        return program.exit(error) == 0 ? 0 : 2;
    } catch (const std::exception& error) {
        log::Error("{}", error.what());
        return dynamic_cast<const SettingsError*>(&error) ? 2 : 1;
    }
    return 0;
}
