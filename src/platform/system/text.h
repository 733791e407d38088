#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace velmo {

/// Lower-cases A to Z and leaves every other byte as it is.
inline std::string AsciiLower(std::string text)
{
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z')
            c += 'a' - 'A';
    }
    return text;
}

/// Upper-cases a to z and leaves every other byte as it is.
inline std::string AsciiUpper(std::string text)
{
    for (char& c : text) {
        if (c >= 'a' && c <= 'z')
            c -= 'a' - 'A';
    }
    return text;
}

inline bool Contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

/// Splits at every kind of line break.
inline std::vector<std::string> NonEmptyLines(std::string_view text)
{
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
        if (!line.empty())
            lines.emplace_back(line);
        text.remove_prefix(std::min(line.size() + 1, text.size()));
    }
    return lines;
}

/// `from` must not be empty.
inline std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to)
{
    std::string replaced;
    for (std::size_t at = text.find(from); at != std::string_view::npos; at = text.find(from)) {
        replaced.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return replaced.append(text);
}

/// Puts a blank for each line break, of whichever kind Unicode knows.
inline std::string OnOneLine(std::string text)
{
    for (const std::string_view lineBreak : {"\r\n", "\n", "\r", "\v", "\f", "\u0085", "\u2028", "\u2029"})
        text = ReplaceAll(text, lineBreak, " ");
    return text;
}

/// Whether the text holds nothing but blanks and line breaks, of the kinds that a keyboard or a paste gives.
inline bool IsBlank(std::string_view text)
{
    constexpr std::string_view blanks[] = {" ",      "\t",     "\r",     "\n",     "\v",    "\f",
                                           "\u00a0", "\u0085", "\u2028", "\u2029", "\u3000"};
    while (!text.empty()) {
        const auto blank = std::ranges::find_if(blanks, [&](std::string_view b) { return text.starts_with(b); });
        if (blank == std::end(blanks))
            return false;
        text.remove_prefix(blank->size());
    }
    return true;
}

} // namespace velmo
