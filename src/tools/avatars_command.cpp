/*
 * Registers the `avatars` command with its two subcommands, `make` for writing the presets and
 * `sheet` for drawing avatars. The callbacks run after parsing and read the values then, through
 * option pointers that the parser owns or a shared list.
 */
#include "tools/commands.h"

#include "platform/system/files.h"
#include "tools/avatar_sheet.h"
#include "tools/presets/presets.h"

#include <iostream>

#include <CLI/CLI.hpp>

namespace velmo::tools {

void AddAvatarsCommand(CLI::App& program)
{
    CLI::App* avatars = program.add_subcommand("avatars", "Work with avatars")->require_subcommand(1);

    CLI::App* make = avatars->add_subcommand("make", "Model the preset avatars and write them as VRM files");
    const CLI::Option* folder = make->add_option("DIR", "The folder to write to")->required();
    make->callback([folder] { presets::MakeAvatars(folder->as<std::string>()); });

    CLI::App* sheet = avatars->add_subcommand("sheet", "Draw avatars in every face shape, side by side");
    const CLI::Option* output =
        sheet->add_option("OUT.png", "The picture to write, in the format that its name ends in")->required();
    const auto files = std::make_shared<std::vector<Path>>();
    sheet->add_option("FILE.vrm", *files, "The avatars to draw; without any, the presets");
    sheet->callback([output, files] {
        // An empty list means that no file was named, and the bundled avatars are drawn. Skipped
        // files are reported on the error stream without failing the command; `WriteAvatarSheet`
        // throws if none could be drawn.
        const std::vector<std::string> skipped =
            WriteAvatarSheet(output->as<std::string>(), files->empty() ? ResourceFiles("avatars") : *files);
        for (const std::string& reason : skipped)
            std::cerr << "velmo-tools: left out " << reason << '\n';
    });
}

} // namespace velmo::tools
