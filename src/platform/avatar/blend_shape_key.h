#pragma once

#include <compare>
#include <string>
#include <string_view>

namespace velmo {

/// The face shapes that VRM gives a name. The numbers travel between peers.
enum class BlendShapePreset {
    Unknown,
    Neutral,
    A,
    I,
    U,
    E,
    O,
    Blink,
    Joy,
    Angry,
    Sorrow,
    Fun,
    LookUp,
    LookDown,
    LookLeft,
    LookRight,
    Blink_L,
    Blink_R,
};

/// With `Unknown`.
inline constexpr int BlendShapePresetCount = static_cast<int>(BlendShapePreset::Blink_R) + 1;

/// The constant's name; "Unknown" for a number that is no preset.
std::string_view NameOf(BlendShapePreset preset);

/// Letter case does not count. `Unknown` for any other name.
BlendShapePreset BlendShapePresetFromName(std::string_view name);

/// Names a blend-shape clip: by its preset, or by its own name when the preset is `Unknown`.
class BlendShapeKey {
public:
    BlendShapeKey(BlendShapePreset preset = BlendShapePreset::Unknown);
    static BlendShapeKey Custom(std::string name);

    BlendShapePreset Preset() const { return preset_; }
    /// The preset's name, or the custom one.
    std::string_view Name() const { return customName_.empty() ? NameOf(preset_) : customName_; }

    friend auto operator<=>(const BlendShapeKey&, const BlendShapeKey&) = default;

private:
    BlendShapePreset preset_;
    std::string customName_;
};

} // namespace velmo
