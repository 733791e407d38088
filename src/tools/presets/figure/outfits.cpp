/*
 * Dresses a figure in one of six outfits and returns the result as one mesh. BuildClothes makes a
 * Tailor, and the chosen function adds mesh pieces to it and paints details on the tiles that
 * AddTop and AddSleeves hand back. Later paint covers earlier paint, so the order of calls decides
 * which layer is seen. In all six functions AddCollar comes after the painting on the trunk's
 * tiles, because it fills the area above the neckline with skin. Coordinates are metres for a
 * slight build, with height as y and the wearer's left as positive x.
 */
#include "tools/presets/figure/outfits.h"

#include "tools/presets/figure/needlework.h"

namespace velmo::presets {

namespace {

constexpr Color Leather = Rgb(0x6B4A38);

void Cardigan(Tailor& tailor, const ClothesLook& look)
{
    const Tailor::Top top = tailor.AddTop(look.outer);
    // Half of the neck opening, from its lowest point at the middle up to 1.25, just past the
    // tile's upper edge at 1.24, so that no strip of cloth is left above it.
    const Points opening{{0, 1.055F}, {0.03F, 1.11F}, {0.052F, 1.17F}, {0.062F, 1.25F}};
    top.front.Shape(Symmetric(opening), look.inner);
    // Edges both sides of the opening and the closure below it. The closure starts where the
    // opening ends, at 1.055, and runs past the hem at 0.76.
    for (const Points& edge : {opening, Flipped(opening), Points{{0, 1.055F}, {0, 0.7F}}})
        top.front.Line(edge, 0.014F, Shaded(look.outer, 0.15F));
    PatchPair(top.front,
              {{0, 1.205F},
               {0, 1.205F},
               {0.012F, 1.176F},
               {0.04F, 1.17F},
               {0.062F, 1.192F},
               {0.056F, 1.225F},
               {0.02F, 1.24F}},
              look.inner);
    // Buttons 0.065 apart, all between the foot of the opening at 1.055 and the hem.
    for (const float height : {1.035F, 0.97F, 0.905F, 0.84F})
        top.front.Oval({0, height}, {0.005F, 0.005F}, look.inner);
    const Tile sleeve = tailor.AddSleeves(look.outer);
    Ribbing(top, sleeve, look.outer);
    ShadeFlanks(top, sleeve);
    tailor.AddCollar(top, look.inner, {1.224F, 1.203F, 0.4F},
                     {{0.009F, -0.006F}, {0.005F, 0.004F}, {0, 0.006F}, {-0.003F, -0.002F}});
    for (const float side : {-1.0F, 1.0F}) {
        // The four radii need not match the three points, since a tube samples both lists by its
        // own length. The last radius of 0 brings the ribbon to a point.
        tailor.AddCord(look.accent, {{0, 1.186F}, {side * 0.014F, 1.184F}, {side * 0.026F, 1.18F}},
                       {0.002F, 0.005F, 0.008F, 0});
        tailor.AddCord(look.accent, {{0, 1.186F}, {side * 0.008F, 1.165F}, {side * 0.013F, 1.142F}},
                       {0.002F, 0.003F, 0.003F, 0});
    }
    // Sits where the four ribbons start, and so hides their shared end.
    tailor.AddBead(Shaded(look.accent, 0.2F), {0, 1.185F}, {0.005F, 0.005F});
    // The hem is at 0.32, which leaves the shins in view, so legs have to be added below.
    tailor.AddSkirt(look.lower, 0.32F, 0.21F);
    tailor.AddLegs(look.inner);
    tailor.AddShoes(Leather);
}

void Hoodie(Tailor& tailor, const ClothesLook& look)
{
    const Tailor::Top top = tailor.AddTop(look.outer);
    top.front.Glow({0, 1.19F}, {0.11F, 0.04F}, Faded(ClothShadow, 0.25F));

    // Mirrored first and cornered afterwards, which makes one piece across the middle, from -0.085
    // to 0.085, instead of a pair.
    Patch(top.front, Cornered(Symmetric({{0.055F, 0.93F}, {0.085F, 0.86F}, {0.085F, 0.815F}})), look.outer);
    Patch(top.back, Symmetric({{0, 1.07F}, {0.06F, 1.11F}, {0.085F, 1.22F}}), look.outer);
    const Tile sleeve = tailor.AddSleeves(look.outer);
    Ribbing(top, sleeve, look.outer);
    ShadeFlanks(top, sleeve);
    // With a throat size of 0.3, the section's widest point stands out 0.041 at the sides and back
    // but about 0.012 at the throat.
    tailor.AddCollar(top, Mix(look.outer, White, 0.1F), {1.222F, 1.178F, 0.3F, true},
                     {{0.026F, -0.022F},
                      {0.041F, -0.008F},
                      {0.04F, 0.012F},
                      {0.026F, 0.026F},
                      {0.008F, 0.022F},
                      {-0.004F, -0.004F}});
    for (const float side : {-1.0F, 1.0F})
        tailor.AddCord(look.accent, {{side * 0.02F, 1.18F}, {side * 0.024F, 1.12F}, {side * 0.022F, 1.065F}},
                       {0.0026F, 0.0026F, 0.003F});
    tailor.AddTrousers(look.lower);
    tailor.AddShoes(look.inner);
}

void Turtleneck(Tailor& tailor, const ClothesLook& look)
{
    const Tailor::Top top = tailor.AddTop(look.outer);
    // A strip down the middle, which runs past both ends of the tile. The pair of patches that
    // follows overlaps its edges: at height 0.98 they begin at 0.024, where the strip is 0.026
    // wide.
    top.front.Shape(Symmetric({{0.02F, 0.7F}, {0.026F, 0.98F}, {0.046F, 1.14F}, {0.05F, 1.26F}}), look.inner);
    PatchPair(top.front,
              Cornered({{0.024F, 0.98F},
                        {0.082F, 1.13F},
                        {0.066F, 1.15F},
                        {0.082F, 1.165F},
                        {0.062F, 1.23F},
                        {0.046F, 1.23F},
                        {0.043F, 1.13F}}),
              Mix(look.outer, White, 0.12F));
    top.front.Line(Symmetric({{0.034F, 1.215F}, {0.02F, 1.16F}, {0, 1.135F}}), SeamWidth, look.accent);
    tailor.AddBead(look.accent, {0, 1.13F}, {0.005F, 0.007F});
    // The sleeves are made inside the call because nothing else paints on their tile here.
    ShadeFlanks(top, tailor.AddSleeves(look.outer));
    // The section rises 0.026 and then turns 0.012 inward, which closes the top of the band
    // towards the neck. The throat size stays 1, so the band is equally tall all round.
    tailor.AddCollar(top, look.inner, {1.22F, 1.212F},
                     {{0, -0.003F}, {0.003F, 0.003F}, {0, 0.014F}, {-0.002F, 0.026F}, {-0.012F, 0.026F}});
    tailor.AddTrousers(look.lower);
    tailor.AddShoes(Leather);
}

void Waistcoat(Tailor& tailor, const ClothesLook& look)
{
    const Tailor::Top top = tailor.AddTop(look.outer);
    const Points neckline{{0, 1.075F}, {0.032F, 1.13F}, {0.052F, 1.19F}, {0.056F, 1.26F}};
    // Runs out to 0.2, beyond the tile's edge at 0.15, so that the fill reaches the flank without
    // a gap.
    const Points armhole{{0.16F, 1.03F}, {0.112F, 1.07F}, {0.098F, 1.15F}, {0.104F, 1.25F}, {0.2F, 1.25F}};
    top.front.Shape(Symmetric(neckline), look.inner);
    Patch(top.front, Cornered(Symmetric({{0.005F, 1.185F}, {0.014F, 1.095F}, {0.001F, 1.075F}})), look.accent);
    // Drawn after the shirt and the tie, so that the edging lies over both.
    for (const Points& edge : {neckline, Flipped(neckline)})
        top.front.Line(edge, 0.011F, Shaded(look.outer, 0.25F));
    for (const Tile& tile : {top.front, top.back}) {
        for (const Points& edge : {armhole, Flipped(armhole)}) {
            // The line goes first: the fill then covers the part of it inside the armhole and
            // leaves an edging on the cloth side.
            tile.Line(edge, 0.018F, Shaded(look.outer, 0.25F));
            tile.Shape(edge, look.inner);
        }
    }
    PatchPair(top.front, Cornered({{0.002F, 1.2F}, {0.026F, 1.168F}, {0.046F, 1.21F}, {0.03F, 1.24F}}), look.inner);
    Seam(top.front, {{0, 1.07F}, {0, 0.7F}}, look.outer);
    // Set 0.007 to one side of the seam, which runs down the middle.
    for (const float height : {1.04F, 0.98F, 0.92F, 0.86F})
        top.front.Oval({0.007F, height}, {0.004F, 0.005F}, Shaded(look.outer, 0.8F));
    const Tile sleeve = tailor.AddSleeves(look.inner);
    // White from 0.375 outward. The end of 1 lies far beyond the sleeve's length of 0.41, so the
    // cuff has no gap at its rim.
    Hoop(sleeve, Tailor::SleeveLength - 0.035F, 1, White);
    ShadeFlanks(top, sleeve);
    tailor.AddCollar(top, look.inner, {1.224F, 1.2F, 0.15F, true},
                     {{0.012F, -0.01F}, {0.007F, 0.004F}, {0.001F, 0.016F}, {-0.003F, 0}});
    tailor.AddBead(look.accent, {0, 1.193F}, {0.01F, 0.011F});
    tailor.AddTrousers(look.lower);
    tailor.AddShoes(Leather);
}

void Dungarees(Tailor& tailor, const ClothesLook& look)
{
    constexpr float stripe = 0.016F;
    const Tailor::Top top = tailor.AddTop(look.inner);
    const Tile sleeve = tailor.AddSleeves(look.inner);
    // Stripes and gaps are equally wide, so they repeat every 0.032. The first covers 0 to 0.016
    // on the arm and 1.162 to 1.178 on the trunk; the twelfth covers 0.352 to 0.368 and 0.81 to
    // 0.826. The lowest ones on the trunk vanish under the patch painted next, which spans the
    // full width below 0.88.
    for (int i = 0; i < 12; ++i) {
        const float offset = 2 * stripe * static_cast<float>(i);
        Hoop(sleeve, offset, offset + stripe, look.accent);
        for (const Tile& tile : {top.front, top.back})
            Band(tile, 1.178F - offset - stripe, 1.178F - offset, look.accent);
    }
    for (const Tile& tile : {top.front, top.back}) {
        Patch(tile, Cornered(Symmetric({{0.068F, 1.1F}, {0.078F, 0.97F}, {0.2F, 0.88F}, {0.2F, 0.7F}})), look.outer);
        // The straps start at 1.08, below the bib's upper edge at 1.1, and are painted after it,
        // so that they lie over it. The beads at 1.092 sit on this overlap.
        PatchPair(tile, Cornered({{0.042F, 1.08F}, {0.066F, 1.08F}, {0.086F, 1.24F}, {0.062F, 1.24F}}), look.outer);
    }
    Patch(top.front, Cornered(Symmetric({{0.034F, 1.055F}, {0.034F, 1.005F}, {0.012F, 0.99F}})),
          Mix(look.outer, White, 0.12F));
    ShadeFlanks(top, sleeve);
    for (const float side : {-1.0F, 1.0F})
        tailor.AddBead(look.accent, {side * 0.055F, 1.092F}, {0.0065F, 0.0065F});
    tailor.AddCollar(top, look.accent, {1.222F, 1.2F},
                     {{0.005F, -0.006F}, {0.005F, 0}, {0.001F, 0.004F}, {-0.003F, 0}});
    tailor.AddTrousers(look.lower);
    tailor.AddShoes(Rgb(0xD9705F));
}

void Kimono(Tailor& tailor, const ClothesLook& look)
{
    const Tailor::Top top = tailor.AddTop(look.outer);
    // Placed by hand and not mirrored. They come first, so that the lapels and the sash may cover
    // parts of them.
    for (const Vector2 place :
         Points{{0.085F, 1.15F}, {0.06F, 1.07F}, {0.09F, 1.04F}, {-0.088F, 1.13F}, {-0.07F, 1.095F}, {0.03F, 0.82F}})
        Blossom(top.front, place, Mix(look.outer, White, 0.6F));
    // The left side must lie over the right; the other way round is for funerals.
    const Color lapel = Shaded(look.outer, 0.2F);
    top.front.Shape(Cornered(Symmetric({{0.001F, 1.14F}, {0.055F, 1.24F}})), look.inner);
    Seam(top.front, {{0, 1.178F}, {-0.01F, 1.163F}}, look.inner);
    Patch(top.front, Cornered({{-0.046F, 1.23F}, {0.012F, 1.135F}, {0, 1.11F}, {-0.068F, 1.22F}}), lapel);
    // Starts on the wearer's left and crosses to the right. Being painted after the other lapel is
    // what puts it on top, so these two calls must not be swapped.
    Patch(top.front, Cornered({{0.046F, 1.23F}, {-0.085F, 1.0F}, {-0.06F, 0.995F}, {0.068F, 1.22F}}), lapel);
    for (const Tile& tile : {top.front, top.back}) {
        // Three layers, widest first: the second hides all but the top 0.012 of the first, and the
        // last is a cord along the middle. Together they also cover the lower end of the long
        // lapel.
        Band(tile, 0.89F, 1.012F, Rgb(0xE0A0A0));
        Band(tile, 0.88F, 1.0F, look.accent);
        Band(tile, 0.935F, 0.944F, Rgb(0xB9605A));
    }
    // The flare makes the cuff's radius 0.64 x 1.45, or about 0.93 of the shoulder's.
    ShadeFlanks(top, tailor.AddSleeves(look.outer, 1.45F));
    tailor.AddCollar(top, look.inner, {1.222F, 1.178F, 0.3F, true},
                     {{0.008F, -0.007F}, {0.006F, 0.004F}, {0.001F, 0.012F}, {-0.003F, 0}});
    // The hem at 0.07 hangs just below the tops of the shoes, at 0.08, so no legs are needed.
    tailor.AddSkirt(look.lower, 0.07F, 0.125F);
    tailor.AddShoes(look.inner);
}

} // namespace

// The tailor lives only during this call, so the mesh is copied out. The paint stays behind in the
// atlas's texture. A new outfit needs its own case, or the mesh comes back empty.
Mesh BuildClothes(const Character& character, const Skeleton& skeleton, Atlas& atlas)
{
    Tailor tailor(character, skeleton, atlas);
    const ClothesLook& look = character.clothes;
    switch (look.outfit) {
    case Outfit::Cardigan: Cardigan(tailor, look); break;
    case Outfit::Hoodie: Hoodie(tailor, look); break;
    case Outfit::Turtleneck: Turtleneck(tailor, look); break;
    case Outfit::Waistcoat: Waistcoat(tailor, look); break;
    case Outfit::Dungarees: Dungarees(tailor, look); break;
    case Outfit::Kimono: Kimono(tailor, look); break;
    }
    return tailor.Clothes();
}

} // namespace velmo::presets
