/*
 * Registers `backgrounds make`, which hands a folder and a list of drawings to the preset code
 * once parsing is done.
 */
#include "tools/commands.h"

#include "tools/presets/presets.h"

#include <CLI/CLI.hpp>

namespace velmo::tools {

void AddBackgroundsCommand(CLI::App& program)
{
    CLI::App* backgrounds = program.add_subcommand("backgrounds", "Work with backgrounds")->require_subcommand(1);

    CLI::App* make = backgrounds->add_subcommand("make", "Render SVG drawings as 1920 x 1080 JPEG files");
    const CLI::Option* folder = make->add_option("DIR", "The folder to write to")->required();
    // Shared with the callback, since parsing fills the list after this function has returned.
    const auto drawings = std::make_shared<std::vector<Path>>();
    make->add_option("DRAWING", *drawings, "The SVG files")->required();
    make->callback([folder, drawings] { presets::MakeBackgrounds(folder->as<std::string>(), *drawings); });
}

} // namespace velmo::tools
