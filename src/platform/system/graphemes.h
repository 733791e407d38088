#pragma once

#include <string_view>
#include <vector>

namespace velmo {

/// One character as a reader sees it: a letter with its marks, an emoji with its skin tone or its joined parts, a flag.
struct Grapheme {
    std::string_view text;
    /// Its length in UTF-16 code units.
    int units = 0;
};

/// Cuts UTF-8 text into its characters, after Unicode's rules for extended grapheme clusters. The pieces view `text`
/// and together make it up. A byte that is not part of well-formed UTF-8 stands alone, as one unit.
std::vector<Grapheme> SplitGraphemes(std::string_view text);

} // namespace velmo
