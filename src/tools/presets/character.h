#pragma once

#include "platform/base/color.h"

#include <string>
#include <vector>

namespace velmo::presets {

enum class Hairstyle { Bob, Tousled, Long, SideParted, WavesUnderCap, Bun };
enum class Outfit { Cardigan, Hoodie, Turtleneck, Waistcoat, Dungarees, Kimono };
enum class Glasses { None, Round, Square };

/// Lengths are in metres.
struct EyeLook {
    Color iris;
    float halfWidth;
    /// How far the open lids arch above and below the corners.
    float above;
    float below;
    /// How far the outer corner is above the middle.
    float tilt;
    float lashThickness;
    /// The length of the flick at the outer corner.
    float wing;
};

struct FaceLook {
    Color skin;
    Color lips;
    /// From 0, a pointed chin, to 1, a square jaw.
    float jaw;
    /// Stretches the whole head upward and narrows it; 0 is a child's round head.
    float length;
    /// How far the nose stands out, in metres.
    float nose;
    /// The strength of the cheeks' colour, 0 to 1.
    float blush;
    float browThickness;
    bool freckles = false;
    bool wrinkles = false;
};

struct ClothesLook {
    Outfit outfit;
    Color outer;
    Color inner;
    Color accent;
    /// The skirt or the trousers.
    Color lower;
};

/// All that tells one preset avatar from another.
struct Character {
    /// Without the suffix. The names sort in display order.
    std::string fileName;
    std::string title;
    /// Widens the body; 1 is a slight build.
    float breadth;
    FaceLook face;
    EyeLook eyes;
    Hairstyle hairstyle;
    Color hair;
    Glasses glasses;
    ClothesLook clothes;
    /// Behind the portrait.
    Color backdrop;
};

std::vector<Character> Cast();

} // namespace velmo::presets
