#pragma once

#include <string>
#include <string_view>
#include <vector>

// Command lines are quoted by Windows' rules on every system. No shell ever reads them.

namespace velmo {

/// Encloses the argument in quotes, so that it stays one argument whatever it holds.
std::string QuoteArgument(std::string_view argument);

/// The arguments that a program started with this command line receives.
std::vector<std::string> SplitCommandLine(std::string_view commandLine);

} // namespace velmo
