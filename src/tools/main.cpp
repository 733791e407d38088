/*
 * Parses the command line, which also runs the chosen tool, and turns the outcome into an exit
 * status: 0 for success, 1 for failed work, 2 for wrong usage.
 */
#include "tools/commands.h"

#include <iostream>

#include <CLI/CLI.hpp>

int main(int argc, char** argv)
{
    CLI::App program("Tools for the people who work on Velmo.", "velmo-tools");
    program.set_version_flag("--version", "velmo-tools " VELMO_VERSION);
    velmo::tools::AddCommands(program);
    try {
        program.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Help and version arrive as exceptions too, but with code 0.
        return program.exit(error) == 0 ? 0 : 2;
    } catch (const std::exception& error) {
        std::cerr << "velmo-tools: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
