/*
 * Registers two small subcommands that pass their parsed arguments to a worker object and turn its
 * failure into an exception.
 */
#include "tools/commands.h"

#include "core/utilities/ip_address_replace_in_serverlog.h"
#include "core/utilities/velmo_image_converter.h"
#include "platform/base/log.h"

#include <iostream>

#include <CLI/CLI.hpp>

namespace velmo::tools {

void AddMaskAddressesCommand(CLI::App& program)
{
    // The options write into the worker's fields during parsing, after this function has returned,
    // so the callback's copy of the shared pointer is what keeps those fields alive.
    const auto masker = std::make_shared<IpAddressReplaceInServerlog>();
    CLI::App& command = *program.add_subcommand("mask-addresses", "Copy a log with its IPv4 addresses masked");
    command.add_option("FILE", masker->filepath, "server.log gives server_IpReplaced.log beside it")->required();
    command.callback([masker] {
        if (!masker->Process(std::cout))
            throw std::runtime_error("no masked copy was written");
    });
}

void AddCopyImageCommand(CLI::App& program)
{
    const auto converter = std::make_shared<VelmoImageConverter>();
    CLI::App& command = *program.add_subcommand("copy-image", "Copy an image's bytes to outputImage.png");
    command.add_option("FILE", converter->imagePath, "The image")->required();
    command.add_option("DIR", converter->outputDirectory, "The folder that gets the copy")->required();
    command.callback([converter] {
        log::ProcessLog().verbose = true;
        // Conversion runs only after the load has succeeded; a failure of either step ends in the
        // same exception.
        if (!converter->LoadImageAndCacheBytes() || !converter->ConvertBytesToImageAndSave())
            throw std::runtime_error("no copy was written");
    });
}

} // namespace velmo::tools
