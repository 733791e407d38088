#include "tools/commands.h"

#include "tools/presets/presets.h"

#include <CLI/CLI.hpp>

namespace velmo::tools {

void AddAvatarsCommand(CLI::App& program)
{
    CLI::App* avatars = program.add_subcommand("avatars", "Work with avatars")->require_subcommand(1);

    CLI::App* make = avatars->add_subcommand("make", "Model the preset avatars and write them as VRM files");
    const CLI::Option* folder = make->add_option("DIR", "The folder to write to")->required();
    make->callback([folder] { presets::MakeAvatars(folder->as<std::string>()); });
}

} // namespace velmo::tools
