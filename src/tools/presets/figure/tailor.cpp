/*
 * Builds the meshes of clothes around a skeleton and gathers them in one mesh. The trunk is a
 * smooth surface through a table of cross-sections, and collars, cords, beads and the trousers'
 * seat are placed by asking that surface for points, so a change to the table moves them too.
 * Pieces on the trunk are bound through AddToTrunk, while sleeves, legs and shoes are built for
 * the left side and then mirrored. Each piece is bound in its final place, since the binding
 * depends on position. Colours come from tiles or plain spots in the shared atlas.
 */
#include "tools/presets/figure/tailor.h"

#include "tools/presets/figure/body.h"
#include "tools/presets/modelling/curve.h"
#include "tools/presets/modelling/tint.h"

namespace velmo::presets {

namespace {

// Slightly larger than the trunk, whose greatest half-width is 0.138 and whose top is 1.232.
constexpr Box TopExtent{{-0.15F, Tailor::HemHeight}, {0.15F, 1.24F}};
constexpr float TrunkCentre = -0.005F;
constexpr float ShoulderRadius = 0.04F;

/// The trunk's cross-sections from the hem to the neck: half the width, the height, half the depth.
const std::vector<Vector3> TrunkSections{
    {0.132F, Tailor::HemHeight, 0.086F},
    {0.126F, 0.83F, 0.087F},
    {0.113F, 0.9F, 0.081F},
    {0.108F, 0.96F, 0.08F},
    {0.11F, 1.02F, 0.086F},
    {0.115F, 1.07F, 0.088F},
    {0.122F, 1.11F, 0.083F},
    {0.132F, 1.145F, 0.073F},
    {0.138F, 1.168F, 0.063F},
    {0.124F, 1.182F, 0.056F},
    {0.1F, 1.194F, 0.05F},
    {0.07F, 1.206F, 0.043F},
    {0.044F, 1.218F, 0.035F},
    {0.026F, 1.232F, 0.026F},
};

/// Where along `TrunkSections` a height lies, 0 to 1.
float PlaceOfHeight(float height)
{
    // Finds the place by halving, since the spline has no simple inverse. It relies on heights
    // that rise along the table. For 0.96, the fourth of 14 sections, it rejects 0.5 and 0.25,
    // takes 0.125 and closes in on 3/13, about 0.231. A height at or below the hem gives 0, and
    // one above the top gives almost 1.
    float v = 0;
    for (int halving = 1; halving < 16; ++halving) {
        if (const float next = v + std::ldexp(1.0F, -halving); Spline(TrunkSections, next).y < height)
            v = next;
    }
    return v;
}

} // namespace

Tailor::Tailor(const Character& character, const Skeleton& skeleton, Atlas& atlas)
    : breadth_(character.breadth)
    , skin_(character.face.skin)
    , skeleton_(skeleton)
    , atlas_(atlas)
{
}

// Angle 0 faces forward and a quarter turn is the wearer's left. Breadth stretches width and depth
// but not height.
Vector3 Tailor::OnTop(float angle, float v) const
{
    const Vector3 section = Spline(TrunkSections, v);
    return {section.x * breadth_ * std::sin(angle), section.y, TrunkCentre + section.z * breadth_ * std::cos(angle)};
}

Vector3 Tailor::OnFront(Vector2 point) const
{
    // Both the point and the section are for a slight build, so breadth comes in later, in OnTop.
    // At height 0.96, where the half-width is 0.108, an x of 0.054 gives a sine of 0.5 and so 30
    // degrees. The clamp puts points beyond the outline on the flank, where the arcsine would
    // otherwise be undefined.
    const float v = PlaceOfHeight(point.y);
    return OnTop(std::asin(std::clamp(point.x / Spline(TrunkSections, v).x, -1.0F, 1.0F)), v);
}

void Tailor::AddToTrunk(Mesh piece)
{
    piece.Bind(BindToTrunk);
    clothes_.Append(piece);
}

Tailor::Top Tailor::AddTop(Color color)
{
    const Top top{atlas_.Add(340, 512, TopExtent, color), atlas_.Add(160, 256, TopExtent, color)};
    // Two half-turns, which meet at the flanks. Both tiles take x unmirrored, so a stripe at one
    // height joins up there.
    for (const auto& side : {std::pair(top.front, -Pi / 2), std::pair(top.back, Pi / 2)}) {
        AddToTrunk(Sheet(12, static_cast<int>(TrunkSections.size()) - 1, [&](float u, float v) {
            // Dividing by the breadth undoes the stretch, so that the paint widens with the body.
            const Vector3 position = OnTop(side.second + Pi * u, v);
            return Vertex{position, side.first.Uv({position.x / breadth_, position.y})};
        }));
    }
    return top;
}

Tile Tailor::AddSleeves(Color color, float flare)
{
    // The sleeve's head is a ball about the shoulder joint, which looks the same however far the arm is lowered.
    const float r = ShoulderRadius * std::sqrt(breadth_);
    // Pairs of distance along the arm and radius. It starts behind the joint, inside the shoulder,
    // and the last point turns back 0.004 to a radius of 0.01, which closes the cuff. The flare
    // sets in gradually, by its root at 0.22 and in full from 0.28.
    const Points outline{{-0.85F * r, 0},
                         {-0.78F * r, 0.36F * r},
                         {-0.58F * r, 0.66F * r},
                         {-0.28F * r, 0.86F * r},
                         {0.012F, 0.97F * r},
                         {0.09F, 1.02F * r},
                         {0.17F, 0.97F * r},
                         {0.22F, 0.95F * r * std::sqrt(flare)},
                         {0.28F, 0.94F * r * flare},
                         {0.37F, 0.82F * r * flare},
                         {SleeveLength, 0.64F * r * flare},
                         {SleeveLength - 0.004F, 0.01F}};
    const Tile tile = atlas_.Add(256, 64, {{-r, -1}, {SleeveLength, 1}}, color);
    Mesh sleeve = Sheet(12, static_cast<int>(outline.size()) - 1, [&](float u, float v) {
        // The circle starts and ends at the underside of the arm, where the tile's edges at -1 and
        // 1 meet out of sight.
        const auto [along, radius] = Spline(outline, v);
        const Vector3 position{along, -radius * std::cos(2 * Pi * u), -radius * std::sin(2 * Pi * u)};
        return Vertex{skeleton_.At(Bone::LeftUpperArm) + position, tile.Uv({along, 2 * u - 1})};
    });
    // Bound to the left arm before pairing, because mirroring turns the bones into their
    // opposites. Both arms share one tile.
    sleeve.Bind([&](Vector3 position) { return BindToArm(skeleton_, position); });
    clothes_.AppendPair(sleeve);
    return tile;
}

void Tailor::AddCollar(const Top& top, Color color, Neckline neckline, const Points& section)
{
    const auto onNeckline = [&](float angle) {
        // Is 1 or -1 at the throat and 0 at the nape; the even power that follows makes both sides
        // alike. At the side a round neckline has dropped by a quarter of the way to the throat, a
        // pointed one by 0.5 to the fourth, or a sixteenth.
        const float front = neckline.pointed ? 1 - angle / Pi : std::cos(angle / 2);
        return OnTop(angle, PlaceOfHeight(Lerp(neckline.nape, neckline.throat, Square(Square(front)))));
    };
    constexpr int columns = 24;
    // The front half of the neckline, from the throat to the side, is inserted before a last point
    // far above the tile, which closes the area upward.
    Points bare{{0, TopExtent.high.y + 1}};
    for (int column = 0; column <= columns / 4; ++column) {
        const Vector3 point = onNeckline(2 * Pi * static_cast<float>(column) / columns);
        bare.insert(bare.end() - 1, {point.x / breadth_, point.y});
    }
    top.front.Polygons({Symmetric(bare)}, skin_);
    // The back is bared straight across, from the height of the neckline's side point.
    top.back.Polygons({Symmetric({bare[columns / 4], {bare[columns / 4].x, TopExtent.high.y}})}, skin_);

    const Tile tile = atlas_.Add(16, 48, {{0, 0}, {1, 1}}, color);
    tile.Gradient({0, 0.25F}, color, {0, 0}, Shaded(color, 0.15F));
    tile.Gradient({0, 0.7F}, Faded(color, 0), {0, 1}, Shaded(color, 0.4F));
    // The section needs at least three points, since two would give no rows.
    AddToTrunk(Sheet(columns, 2 * static_cast<int>(section.size()) - 4, [&](float u, float v) {
        const float angle = 2 * Pi * u;
        const auto [outward, up] = Spline(section, v);
        // Power treats a negative cosine as 0, so the back half keeps full size and the change
        // sets in smoothly from the sides to the throat.
        const float size = Lerp(1.0F, neckline.throatSize, Power(std::cos(angle), 2));
        const Vector3 offset = Vector3{outward * std::sin(angle), up, outward * std::cos(angle)} * size;
        return Vertex{onNeckline(angle) + offset, tile.Uv({0.5F, v})};
    }));
}

void Tailor::AddLegwear(Color color, const std::vector<float>& radii)
{
    const Vector3 knee = skeleton_.At(Bone::LeftLowerLeg);
    // Runs upward from ankle to hip, and the radii follow the same order. The knee is the middle
    // of the path, so the third of five radii belongs to it.
    Mesh leg = Tube({skeleton_.At(Bone::LeftFoot) - UpAxis * 0.015F, knee, skeleton_.At(Bone::LeftUpperLeg)}, radii,
                    atlas_.Plain(color), 10, 6);
    leg.Bind([&](Vector3 position) {
        return BindAlong(position.y, Bone::LeftLowerLeg,
                         {{Bone::LeftUpperLeg, knee.y - 0.08F, knee.y + 0.08F}, {Bone::Hips, 0.68F, 0.8F}});
    });
    clothes_.AppendPair(leg);
}

void Tailor::AddTrousers(Color color)
{
    AddLegwear(color, {0.042F, 0.046F, 0.052F, 0.063F * breadth_, 0.058F * breadth_});
    // The seat runs from the hem down into both legs, and is lit like a flat cloth so that it shows no bulge.
    const Vector2 uv = atlas_.Plain(color);
    // Reaches from 0.1 below the hem to just above it, slightly narrower than the trunk, so that
    // its upper rim stays hidden inside the top.
    AddToTrunk(Sheet(16, 2, [&](float u, float v) {
        const float angle = 2 * Pi * u;
        const Vector3 hem = OnTop(angle, 0);
        const Vector3 position =
            Scale(hem, {Lerp(0.92F, 0.99F, v), 1, Lerp(0.5F, 0.98F, v)}) + UpAxis * Lerp(-0.1F, 0.001F, v);
        return Vertex{position, uv, {std::sin(angle), 0, std::cos(angle)}};
    }));
}

void Tailor::AddLegs(Color color)
{
    AddLegwear(color, {0.024F, 0.036F, 0.038F, 0.04F, 0.04F});
}

void Tailor::AddSkirt(Color color, float hemHeight, float hemRadius)
{
    const Vector2 uv = atlas_.Plain(color);
    AddToTrunk(Sheet(20, 3, [&](float u, float v) {
        // Ten pleats, 3 percent deep at the hem and fading to none at the waist. The sheet's 20
        // columns fall on ridges and valleys in turn, so the two numbers must change together.
        const float pleat = 1 + 0.03F * (1 - v) * std::cos(20 * Pi * u);
        // The upper rim is narrower than the trunk's hem and ends 0.02 above it, so it is tucked
        // under the top.
        const float radius = Lerp(hemRadius, 0.118F, v) * pleat * breadth_;
        return Vertex{{radius * std::sin(2 * Pi * u), Lerp(hemHeight, HemHeight + 0.02F, v),
                       TrunkCentre + 0.7F * radius * std::cos(2 * Pi * u)},
                      uv};
    }));
}

void Tailor::AddShoes(Color color)
{
    const Vector3 toes = skeleton_.At(Bone::LeftToes);
    Mesh shoe = Ellipsoid({toes.x, 0.028F, 0.028F}, {0.044F, 0.052F, 0.092F}, atlas_.Plain(color), 8);
    // The ellipsoid reaches 0.024 below the ground; flattening that part gives the shoe its sole.
    for (Vertex& vertex : shoe.vertices)
        vertex.position.y = std::max(vertex.position.y, 0.0F);
    shoe.Bind([&](Vector3 position) {
        return BindAlong(position.z, Bone::LeftFoot, {{Bone::LeftToes, toes.z - 0.03F, toes.z + 0.03F}});
    });
    clothes_.AppendPair(shoe);
}

void Tailor::AddCord(Color color, const Points& path, const std::vector<float>& radii)
{
    std::vector<Vector3> line;
    // Lifted a little, so that the cord lies on the cloth and does not sink halfway into it.
    for (const Vector2 point : path)
        line.push_back(OnFront(point) + ForwardAxis * 0.003F);
    AddToTrunk(Tube(line, radii, atlas_.Plain(color), 5, 5));
}

void Tailor::AddBead(Color color, Vector2 place, Vector2 radii)
{
    AddToTrunk(Ellipsoid(OnFront(place) + ForwardAxis * 0.003F, {radii.x, radii.y, 0.005F}, atlas_.Plain(color), 7));
}

} // namespace velmo::presets
