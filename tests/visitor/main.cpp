/*
 * Turns the command line into a plan and lets a visitor play it in the running application.
 * Parsing comes first, so a wrong option ends the program before any window opens. The exit status
 * is 0 after a complete visit or a request for help, 2 for a wrong command line, and otherwise
 * what the report of a fatal error returns.
 */
#include "visitor/visitor.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv)
{
    using namespace velmo;
    CLI::App program("Velmo in its real window, used by a script that clicks and types as a person would. "
                     "The exit status is 0 only when it got as far as it was asked to.",
                     "velmo-visitor");
    Options options;
    AddOptions(program, options);
    test::VisitPlan plan;
    program.add_option("--email", plan.email, "The account to log in with")->required();
    program.add_option("--password", plan.password, "Its password")->capture_default_str();
    program.add_option("--avatar", plan.avatar, "The avatar to pick, from 0")->check(CLI::NonNegativeNumber);
    program.add_option("--background", plan.background, "The background for a counselor to pick, from 0")
        ->check(CLI::NonNegativeNumber);
    program.add_option("--background-file", plan.backgroundFile, "A picture for a counselor to add and pick")
        ->check(CLI::ExistingFile);
    // Kept because the options for the stay in the room depend on it: with `needs`, using one
    // without a nickname is a parse error.
    CLI::Option* nickName = program.add_option("--nickname", plan.nickName, "Enters the room under this name");
    program.add_option("--comment", plan.comment, "A client's comment for the counselor")->needs(nickName);
    program.add_option("--say", plan.publicLines, "Writes this to everyone; may be repeated")->needs(nickName);
    program.add_option("--whisper", plan.privateLines, "A client then writes this to the counselor alone")
        ->needs(nickName);
    program.add_option("--company", plan.company, "Waits for so many others; a counselor then also leaves last")
        ->needs(nickName);
    // Up to one day. `--put-away` and `--visits` also require the nickname, as they too concern a
    // stay.
    program.add_option("--stay", plan.staySeconds, "How long to stay before leaving")
        ->type_name("SECONDS")
        ->check(CLI::Range(0.0, 86400.0))
        ->needs(nickName);
    program.add_option("--visits", plan.visits, "Makes so many visits, and says after each what the process holds")
        ->check(CLI::PositiveNumber)
        ->needs(nickName);
    program.add_flag("--put-away", plan.putsAway, "On a phone, ends the stay by minimising and restoring the window")
        ->needs(nickName);
    program.add_option("--screenshots", plan.screenshots, "Saves a picture of each step here")->type_name("DIR");
    // The delimiter splits "800x450" into 800 and 450.
    program.add_option("--size", plan.size, "Resizes the window first")->type_name("WIDTHxHEIGHT")->delimiter('x');

    try {
        program.parse(argc, argv);
        // `options` and `plan` are captured or passed by reference, which holds because both live
        // in `main` until the application has returned.
        return RunApplication(argc, argv, options, [&](Application& application) {
            application.QuitOnSignals();
            test::Visitor(application, plan).Play();
            return 0;
        });
    } catch (const CLI::ParseError& error) {
        // CLI11 reports `--help` as a parse error as well, but its `exit` prints the help and
        // gives 0. Its various other codes are folded into 2.
        return program.exit(error) == 0 ? 0 : 2;
    } catch (const std::exception& error) {
        return ReportFatalError(error);
    }
}
