#pragma once

#include "platform/base/bytes.h"

#include <string_view>

namespace velmo::fuzz {

// Each target defines these two.

/// Gives `input` to the code under test, and tells whether all of it was taken as well-formed. A fault ends the
/// process: by a sanitizer, by an exception that the code does not promise, or by `Require`.
bool Run(ByteView input);

/// Well-formed inputs to start from. They come from our own writers, so they follow the formats as those change.
std::vector<Bytes> Seeds();

void Require(bool condition, std::string_view promise);

/// An input of several messages has a mark between them. Unlike a length, that survives edits to a message.
std::vector<ByteView> Split(ByteView input);
Bytes Join(const std::vector<Bytes>& pieces);

Bytes ToBytes(std::string_view text);

/// Whether `parse` ends without refusing by an `Error`.
template <class Error, class Parse>
bool Accepts(Parse&& parse)
{
    try {
        parse();
        return true;
    } catch (const Error&) {
        return false;
    }
}

} // namespace velmo::fuzz
