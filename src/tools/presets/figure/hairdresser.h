#pragma once

#include "tools/presets/modelling/atlas.h"
#include "tools/presets/modelling/mesh.h"

namespace velmo::presets {

/// A lock of hair that lies along the head and ends in a point.
struct Lock {
    /// From root to tip: the azimuth in degrees from the nose toward the left ear, and the height.
    Points path;
    float width;
    /// How far it lies above the other hair, and how much further its tip stands out; negative curls it in.
    float lift = 0;
    float flick = 0;
    /// The share of its length, from the tip, over which it narrows.
    float taper = 0.45F;
};

/// The overall form of a hairstyle: a dome over the skull that goes on downward.
struct HairForm {
    /// The dome's distance from the skull.
    float volume;
    /// How wide the form is, as a share of the dome, at even steps from the temples down to `lowest`.
    std::vector<float> fall;
    float lowest;
};

/// Lays hair on a form, about the head's centre.
class Hairdresser {
public:
    /// A height above any dome: a lock that starts there starts at the crown.
    static constexpr float Crown = 0.2F;

    Hairdresser(HairForm form, Color color, Atlas& atlas);

    Vector3 At(float azimuth, float height, float lift) const;

    /// The dark layer under the locks. `hem` is its lower edge at even steps from the forehead to the nape.
    void AddUnderlayer(const std::vector<float>& hem);
    void Add(const Lock& lock);
    /// Adds the lock and its mirror image.
    void AddPair(Lock lock);
    void AddBun(Vector3 centre, Vector3 radii);

    const Mesh& Hair() const { return hair_; }

private:
    /// A drop is the distance from the crown along the form, which unlike a height runs evenly over the dome.
    float DropAt(float height) const;
    Vector3 OnForm(Vector2 azimuthAndDrop, float lift) const;

    HairForm form_;
    Tile strands_;

    Vector2 underlayer_;
    Mesh hair_;
};

} // namespace velmo::presets
