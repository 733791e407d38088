#pragma once

#include <string_view>
#include <vector>

namespace velmo {

/// The value of one of the 52 standard face shapes.
struct Clips {
    std::string_view Name;
    float Value = 0;
};

/// A slot for each of them, all at 0.
std::vector<Clips> MakeFaceClips();

} // namespace velmo
