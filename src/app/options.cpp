/*
 * Binds the command line to the fields of `Options`, so that parsing writes into the struct and an
 * option left out keeps its default.
 */
#include "app/options.h"

#include "app/scenes/scenes.h"
#include "app/version.h"

#include <CLI/CLI.hpp>

namespace velmo {

// The parser keeps references to the fields, so `options` must outlive the parsing.
void AddOptions(CLI::App& program, Options& options)
{
    program.set_version_flag("--version", Format("{} {}", program.get_name(), Version));
    program.add_option("--config", options.config, "The configuration (default: velmo.toml in the data folder)")
        ->type_name("FILE");
    program.add_option("--data-dir", options.dataDir, "Where preferences and the user's files are kept")
        ->type_name("DIR");
    // An unknown scene name fails during parsing, before any `Application` is made.
    program.add_option("--scene", options.scene, "Start this scene instead of the platform's own")
        ->type_name("NAME")
        ->check(CLI::IsMember(SceneChoices()));
    program.add_option("--microphone", options.microphone, "Offer only this microphone; \"none\" leaves none")
        ->type_name("NAME");
    program.add_flag("--verbose", options.verbose, "Also log ordinary events; never what people say or are called");
    program.add_flag("--errors-in-window", options.errorsInWindow,
                     "Also show an error that ends the start in a window, for a start from the desktop");
}

} // namespace velmo
