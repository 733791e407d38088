/*
 * Converts between presets and their names, and builds keys for custom clips.
 */
#include "platform/avatar/blend_shape_key.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace velmo {

namespace {

// In the order of `BlendShapePreset`: a preset's number is its index here, and a found index is
// cast back to a preset.
constexpr std::array<std::string_view, BlendShapePresetCount> Names{
    "Unknown", "Neutral", "A",   "I",      "U",        "E",        "O",         "Blink",   "Joy",
    "Angry",   "Sorrow",  "Fun", "LookUp", "LookDown", "LookLeft", "LookRight", "Blink_L", "Blink_R"};

bool SameLetter(unsigned char a, unsigned char b)
{
    return std::tolower(a) == std::tolower(b);
}

} // namespace

std::string_view NameOf(BlendShapePreset preset)
{
    // A negative number wraps to a huge index and so gives "Unknown" too.
    const auto index = static_cast<std::size_t>(preset);
    return Names[index < Names.size() ? index : 0];
}

BlendShapePreset BlendShapePresetFromName(std::string_view name)
{
    const auto found =
        std::ranges::find_if(Names, [&](auto known) { return std::ranges::equal(known, name, SameLetter); });
    return found == Names.end() ? BlendShapePreset::Unknown : static_cast<BlendShapePreset>(found - Names.begin());
}

BlendShapeKey::BlendShapeKey(BlendShapePreset preset)
    : preset_(preset)
{
}

BlendShapeKey BlendShapeKey::Custom(std::string name)
{
    // The preset stays `Unknown`, so a custom "Joy" differs from the preset `Joy`, although `Name`
    // gives "Joy" for both.
    BlendShapeKey key;
    key.customName_ = std::move(name);
    return key;
}

} // namespace velmo
