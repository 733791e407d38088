/*
 * Holds the fixed descriptions of the six preset avatars as plain data, with one function for each
 * and `Cast` to collect them. Nothing is computed here: the numbers and colours are handed on as
 * they stand. Designated initializers must follow the order in which the struct declares its
 * fields, and a field that is left out, such as `wrinkles` or `freckles`, keeps the struct's own
 * default. The clothes are the exception, as they are listed by position: first the outfit, then
 * four colours whose order therefore matters.
 */
#include "tools/presets/character.h"

#include "tools/presets/modelling/tint.h"

namespace velmo::presets {

namespace {

Character Hana()
{
    return {
        .fileName = "1-hana",
        .title = "はな",
        .breadth = 1,
        .face = {.skin = Rgb(0xFFE6D5),
                 .lips = Rgb(0xC9706A),
                 .jaw = 0.45F,
                 .length = 0,
                 .nose = 0.009F,
                 .blush = 0.55F,
                 .browThickness = 0.0036F},
        .eyes = {.iris = Rgb(0xA8642F),
                 .halfWidth = 0.0225F,
                 .above = 0.017F,
                 .below = 0.016F,
                 .tilt = -0.001F,
                 .lashThickness = 0.0046F,
                 .wing = 0.007F},
        .hairstyle = Hairstyle::Bob,
        .hair = Rgb(0xA06A48),
        .glasses = Glasses::None,
        .clothes = {Outfit::Cardigan, Rgb(0xF2B28C), Rgb(0xFFFBF3), Rgb(0x4F8F7E), Rgb(0x6F9486)},
        .backdrop = Rgb(0xD5E8DC),
    };
}

// Shares its eye width with the first character but is 0.0285 high instead of 0.033. The wing is
// an explicit 0, and the second and third clothes colours are deliberately equal values, so
// changing one does not change the other.
Character Ren()
{
    return {
        .fileName = "2-ren",
        .title = "れん",
        .breadth = 1.12F,
        .face = {.skin = Rgb(0xFADBC2),
                 .lips = Rgb(0xAD6A5C),
                 .jaw = 0.4F,
                 .length = 0.025F,
                 .nose = 0.011F,
                 .blush = 0.25F,
                 .browThickness = 0.0046F},
        .eyes = {.iris = Rgb(0x4E7A96),
                 .halfWidth = 0.0225F,
                 .above = 0.015F,
                 .below = 0.0135F,
                 .tilt = 0.001F,
                 .lashThickness = 0.0036F,
                 .wing = 0},
        .hairstyle = Hairstyle::Tousled,
        .hair = Rgb(0x48506B),
        .glasses = Glasses::None,
        .clothes = {Outfit::Hoodie, Rgb(0x6FA391), Rgb(0xFBF7F0), Rgb(0xFBF7F0), Rgb(0x4B5873)},
        .backdrop = Rgb(0xFBE3C8),
    };
}

// Has the lowest jaw value, 0.05, together with the widest eyes and the longest wing of the six.
// The differences between characters are often in the third or fourth decimal, so small edits to
// these numbers count.
Character Shiori()
{
    return {
        .fileName = "3-shiori",
        .title = "しおり",
        .breadth = 1.02F,
        .face = {.skin = Rgb(0xFDE3D6),
                 .lips = Rgb(0xC4606A),
                 .jaw = 0.05F,
                 .length = 0.03F,
                 .nose = 0.011F,
                 .blush = 0.35F,
                 .browThickness = 0.0034F},
        .eyes = {.iris = Rgb(0x8A5568),
                 .halfWidth = 0.0235F,
                 .above = 0.015F,
                 .below = 0.0135F,
                 .tilt = 0.0015F,
                 .lashThickness = 0.0046F,
                 .wing = 0.009F},
        .hairstyle = Hairstyle::Long,
        .hair = Rgb(0x574249),
        .glasses = Glasses::None,
        .clothes = {Outfit::Turtleneck, Rgb(0x7D98BD), Rgb(0xF8EFE0), Rgb(0xE2B962), Rgb(0x565C73)},
        .backdrop = Rgb(0xF8DDD9),
    };
}

// Marks the upper end of several ranges: breadth 1.24, jaw 0.9, length 0.06, nose 0.015 and brows
// 0.006 are the largest in the cast. Code that fits hair, glasses or clothes to a head has to cope
// with these as well as with the smallest values.
Character Makoto()
{
    return {
        .fileName = "4-makoto",
        .title = "まこと",
        .breadth = 1.24F,
        .face = {.skin = Rgb(0xEEC6A4),
                 .lips = Rgb(0x96564A),
                 .jaw = 0.9F,
                 .length = 0.06F,
                 .nose = 0.015F,
                 .blush = 0.18F,
                 .browThickness = 0.006F,
                 .wrinkles = true},
        .eyes = {.iris = Rgb(0x7A5436),
                 .halfWidth = 0.0205F,
                 .above = 0.0118F,
                 .below = 0.0098F,
                 .tilt = -0.0015F,
                 .lashThickness = 0.003F,
                 .wing = 0},
        .hairstyle = Hairstyle::SideParted,
        .hair = Rgb(0x6B625E),
        .glasses = Glasses::Square,
        .clothes = {Outfit::Waistcoat, Rgb(0x9A7552), Rgb(0xCFE1F2), Rgb(0x2F6F62), Rgb(0x5A5652)},
        .backdrop = Rgb(0xE6DFF0),
    };
}

// The one entry that sets `freckles`. The first and last clothes colours are the same value
// written twice, so recolouring the outfit evenly means changing both.
Character Noa()
{
    return {
        .fileName = "5-noa",
        .title = "のあ",
        .breadth = 1,
        .face = {.skin = Rgb(0xCF9A72),
                 .lips = Rgb(0x86423A),
                 .jaw = 0.55F,
                 .length = 0,
                 .nose = 0.009F,
                 .blush = 0.4F,
                 .browThickness = 0.004F,
                 .freckles = true},
        .eyes = {.iris = Rgb(0x8A6030),
                 .halfWidth = 0.022F,
                 .above = 0.017F,
                 .below = 0.015F,
                 .tilt = 0.0005F,
                 .lashThickness = 0.004F,
                 .wing = 0.004F},
        .hairstyle = Hairstyle::WavesUnderCap,
        .hair = Rgb(0x70472F),
        .glasses = Glasses::None,
        .clothes = {Outfit::Dungarees, Rgb(0x5F86AE), Rgb(0xFFF6E2), Rgb(0xF0BE50), Rgb(0x5F86AE)},
        .backdrop = Rgb(0xFAEFC4),
    };
}

// Has the narrowest eyes and the strongest negative tilt, -0.0025. The eye reaches 0.0122 above
// but 0.008 below, the least of the six. As with the previous character, the first and last
// clothes colours repeat one value.
Character Fumi()
{
    return {
        .fileName = "6-fumi",
        .title = "ふみ",
        .breadth = 1.04F,
        .face = {.skin = Rgb(0xF8DCC8),
                 .lips = Rgb(0xB56C6C),
                 .jaw = 0.7F,
                 .length = 0.01F,
                 .nose = 0.011F,
                 .blush = 0.45F,
                 .browThickness = 0.004F,
                 .wrinkles = true},
        .eyes = {.iris = Rgb(0x7C6250),
                 .halfWidth = 0.02F,
                 .above = 0.0122F,
                 .below = 0.008F,
                 .tilt = -0.0025F,
                 .lashThickness = 0.0032F,
                 .wing = 0.003F},
        .hairstyle = Hairstyle::Bun,
        .hair = Rgb(0xCFC9D2),
        .glasses = Glasses::Round,
        .clothes = {Outfit::Kimono, Rgb(0x9B84B3), Rgb(0xFFFBF3), Rgb(0xEBD5A4), Rgb(0x9B84B3)},
        .backdrop = Rgb(0xDDE6C8),
    };
}

} // namespace

// The order matches the number that begins each `fileName`, so files sorted by name come out in
// the same order as this list. A new character needs both its place here and the matching number.
// The prefixes have one digit: sorted as text, a name starting with "10-" would land between "1-"
// and "2-".
std::vector<Character> Cast()
{
    return {Hana(), Ren(), Shiori(), Makoto(), Noa(), Fumi()};
}

} // namespace velmo::presets
