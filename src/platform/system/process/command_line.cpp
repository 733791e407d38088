/*
 * Quotes single arguments and splits command lines, so that a quoted argument comes back unchanged
 * as one argument. Both directions count the backslashes directly before a character, since these
 * are special only in front of a quote.
 */
#include "platform/system/process/command_line.h"

#include <utility>

namespace velmo {

std::string QuoteArgument(std::string_view argument)
{
    std::string quoted = "\"";
    std::size_t backslashes = 0;
    for (const char c : argument) {
        if (c == '"')
            quoted.append(backslashes + 1, '\\');
        quoted += c;
        backslashes = c == '\\' ? backslashes + 1 : 0;
    }
    // Trailing backslashes are doubled, or the last would escape the closing quote: `a\` becomes
    // `"a\\"`.
    return quoted.append(backslashes, '\\') + '"';
}

std::vector<std::string> SplitCommandLine(std::string_view commandLine)
{
    std::vector<std::string> arguments;
    bool between = true;
    bool inQuotes = false;
    std::size_t backslashes = 0;
    for (const char c : commandLine) {
        const std::size_t before = std::exchange(backslashes, c == '\\' ? backslashes + 1 : 0);
        if (!inQuotes && (c == ' ' || c == '\t')) {
            between = true;
            continue;
        }
        // The opening quote already starts the argument, so `""` yields an empty one.
        std::string& argument = std::exchange(between, false) ? arguments.emplace_back() : arguments.back();
        if (c != '"') {
            argument += c;
            continue;
        }
        // Before a quote, each pair of backslashes stands for one, and one left over makes the quote literal.
        argument.resize(argument.size() - (before + 1) / 2);
        if (before % 2 == 1)
            argument += c;
        else
            inQuotes = !inQuotes;
    }
    return arguments;
}

} // namespace velmo
