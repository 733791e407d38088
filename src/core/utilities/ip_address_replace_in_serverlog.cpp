/*
 * Masks dotted number groups in a text, and does so for a whole file. MaskAddresses walks the text
 * once, asks AddressLength at the start of a word whether an address begins there, and then either
 * puts the placeholder for it or copies one byte. Process has the complete masked text in memory
 * before it writes, and the source file is only read.
 */
#include "core/utilities/ip_address_replace_in_serverlog.h"

#include "platform/system/files.h"

#include <ostream>

namespace velmo {

namespace {

constexpr int Groups = 4;
constexpr std::size_t MaxDigits = 3;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Plain ranges instead of the locale's letters: the bytes of a Japanese character in UTF-8 lie
// outside them and so count as boundaries.
bool IsWordCharacter(char c)
{
    return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

/// The length of the address with which `text` begins, or 0.
std::size_t AddressLength(std::string_view text)
{
    // Past the end this gives NUL, which is neither digit, dot nor word character, so an address
    // may end the text.
    const auto at = [text](std::size_t i) { return i < text.size() ? text[i] : '\0'; };
    std::size_t end = 0;
    for (int group = 0; group < Groups; ++group) {
        if (group > 0 && at(end++) != '.')
            return 0;
        const std::size_t start = end;
        while (end - start < MaxDigits && IsDigit(at(end)))
            ++end;
        if (end == start)
            return 0;
    }
    // In 1.2.3.4567 the last group takes 456, and the 7 after it rejects the whole.
    return IsWordCharacter(at(end)) ? 0 : end;
}

} // namespace

std::string MaskAddresses(std::string_view text)
{
    std::string masked;
    masked.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const bool beginsWord = i == 0 || !IsWordCharacter(text[i - 1]);
        if (const std::size_t length = beginsWord ? AddressLength(text.substr(i)) : 0) {
            masked += "[IPADDRESS]";
            i += length;
        } else {
            masked += text[i++];
        }
    }
    return masked;
}

bool IpAddressReplaceInServerlog::Process(std::ostream& console) const
{
    const Path source = filepath;
    std::string masked;
    try {
        masked = MaskAddresses(AsText(ReadFile(source)));
    } catch (const FileError& error) {
        console << "Failed to read the file: " << error.what() << '\n';
        return false;
    }

    const Path copy = source.parent_path() / (source.stem().string() + "_IpReplaced" + source.extension().string());
    try {
        WriteFileAtomically(copy, AsBytes(masked));
    } catch (const FileError& error) {
        console << "Failed to write to the file: " << error.what() << '\n';
        return false;
    }
    console << "Replaced content saved to: " << copy.string() << '\n';
    return true;
}

} // namespace velmo
