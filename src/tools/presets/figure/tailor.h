#pragma once

#include "tools/presets/character.h"
#include "tools/presets/modelling/atlas.h"
#include "tools/presets/modelling/mesh.h"

namespace velmo::presets {

/// Cuts the pieces that all outfits are made of. Flat details are painted on the tiles that the pieces give back.
class Tailor {
public:
    /// Both are painted as seen from the front, in metres, for a slight build; a broader one stretches them.
    struct Top {
        Tile front;
        Tile back;
    };

    struct Neckline {
        /// Its heights behind and in front.
        float nape;
        float throat;
        /// The collar's size in front, as a share of its size elsewhere.
        float throatSize = 1;
        bool pointed = false;
    };

    static constexpr float HemHeight = 0.76F;
    static constexpr float SleeveLength = 0.41F;

    Tailor(const Character& character, const Skeleton& skeleton, Atlas& atlas);

    Top AddTop(Color color);
    /// The tile's x is the distance from the shoulder; its y runs round the arm from -1 to 1. `flare` widens the cuff.
    Tile AddSleeves(Color color, float flare = 1);
    /// Bares the skin above the neckline and sets a band on it. `section` outlines the band from its outer foot over
    /// the top, in metres outward and upward.
    void AddCollar(const Top& top, Color color, Neckline neckline, const Points& section);
    void AddTrousers(Color color);
    void AddSkirt(Color color, float hemHeight, float hemRadius);
    /// Bare legs or stockings, to go under a skirt.
    void AddLegs(Color color);
    void AddShoes(Color color);

    /// A cord or a ribbon that lies on the front of the top.
    void AddCord(Color color, const Points& path, const std::vector<float>& radii);
    /// A button or a knot on the front of the top.
    void AddBead(Color color, Vector2 place, Vector2 radii);

    const Mesh& Clothes() const { return clothes_; }

private:
    Vector3 OnTop(float angle, float v) const;
    Vector3 OnFront(Vector2 point) const;
    void AddToTrunk(Mesh piece);
    void AddLegwear(Color color, const std::vector<float>& radii);

    float breadth_;
    Color skin_;
    const Skeleton& skeleton_;
    Atlas& atlas_;
    Mesh clothes_;
};

} // namespace velmo::presets
