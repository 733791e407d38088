#pragma once

#include <string>
#include <string_view>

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

/// `from` must not be empty.
inline std::string ReplaceAll(std::string text, std::string_view from, std::string_view to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

/// Puts a blank for each line break, of whichever kind Unicode knows.
inline std::string OnOneLine(std::string text)
{
    for (const std::string_view lineBreak : {"\r\n", "\n", "\r", "\v", "\f", "\u0085", "\u2028", "\u2029"})
        text = ReplaceAll(std::move(text), lineBreak, " ");
    return text;
}

} // namespace velmo
