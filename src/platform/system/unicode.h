#pragma once

#include <string>
#include <string_view>

namespace velmo {

// Text is UTF-8 on both sides. A byte that does not belong to UTF-8 comes back as U+FFFD.

/// Unicode's compatibility composition (NFKC): a full-width letter becomes the letter, a half-width kana the kana,
/// a ligature its letters.
std::string NormalizedCompatibly(std::string_view text);

/// The text without control and format characters, line breaks and tabs among them, and without those that are
/// drawn as nothing or as a blank that no keyboard types: joiners, direction marks, variation selectors, fillers.
std::string WithoutInvisibles(std::string_view text);

/// Puts `replacement` for each character that is one of `characters`, or whose compatibility form holds one of them,
/// as a full-width colon holds a colon. `characters` are ASCII.
std::string ReplaceLookalikes(std::string_view text, std::string_view characters, std::string_view replacement);

} // namespace velmo
