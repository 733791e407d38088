/*
 * Parses the command line, runs the application and turns a failure into an exit status.
 */
#include "app/application.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv)
{
    CLI::App program("Velmo: counseling in a private virtual room.", "velmo");
    velmo::Options options;
    velmo::AddOptions(program, options);
    try {
        program.parse(argc, argv);
        return velmo::RunApplication(argc, argv, options);
    } catch (const CLI::ParseError& error) {
        // CLI11's `exit` gives 0 for help and version; its various parse error codes all become 2.
        return program.exit(error) == 0 ? 0 : 2;
    } catch (const std::exception& error) {
        const int status = velmo::ReportFatalError(error);
        if (options.errorsInWindow)
            velmo::ShowFatalErrorWindow(error, argc, argv);
        return status;
    }
}
