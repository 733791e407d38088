/*
 * Models the skin that shows beside and below the face, and chooses the bones for trunk and arm by
 * position. BuildBareParts joins a neck, a left ear and a left hand, and AppendPair supplies the
 * other side. The neck is built at its height on the body, while the ear starts in the head's own
 * coordinates and goes through OnBody. Binding reads positions, so a mesh must stand in its final
 * place first.
 */
#include "tools/presets/figure/body.h"

#include "tools/presets/figure/complexion.h"
#include "tools/presets/figure/hairstyles.h"
#include "tools/presets/figure/head_shape.h"
#include "tools/presets/modelling/curve.h"
#include "tools/presets/modelling/tint.h"

namespace velmo::presets {

namespace {

Mesh Ear(Color skin, Atlas& atlas)
{
    const Tile tile = atlas.Add(48, 48, {{-1, -1}, {1, 1}}, Mix(skin, SkinShadow(skin), 0.3F));
    tile.Glow({0.1F, 0}, {0.75F, 0.8F}, SkinShadow(skin));
    tile.Line({{-0.1F, 0.5F}, {0.35F, 0.5F}, {0.52F, 0}, {0.2F, -0.45F}}, 0.1F, Faded(Shaded(skin, 0.5F), 0.6F));

    const Vector3 centre{0.104F, -0.036F, 0.008F};
    const Vector3 outward = Normalized({0.8F, 0, -0.6F});
    const Vector3 facing = Cross(outward, UpAxis);
    Mesh ear = Ellipsoid({}, {1, 1, 1}, {}, 10);
    // Each point of a unit sphere is laid out along three tilted axes. `p` is a copy, because the
    // texture point and the normal still need the sphere's point after the position is
    // overwritten.
    for (Vertex& vertex : ear.vertices) {
        const Vector3 p = vertex.position;
        vertex.uv = tile.Uv({p.x, p.y});
        vertex.position =
            centre + outward * (0.017F * p.x + 0.004F * p.y) + UpAxis * (0.023F * p.y) + facing * (0.007F * p.z);
        vertex.normal = Normalized(outward * (p.x / 2) + UpAxis * (p.y / 2) + facing * p.z + ForwardAxis / 2);
    }
    return ear;
}

Mesh Neck(const Character& character, Atlas& atlas)
{
    constexpr float bottom = 1.19F;
    constexpr float top = 1.32F;
    const Color skin = character.face.skin;
    const Tile tile = atlas.Add(16, 64, {{-1, bottom}, {1, top}}, skin);
    // The tile is measured in body heights, so the skin darkens between 1.222 and 1.252 m, toward
    // the chin.
    tile.Gradient({0, 1.222F}, skin, {0, 1.252F}, Mix(skin, SkinShadow(skin), 0.85F));

    const float radius = 0.03F * character.breadth;
    Mesh neck = Tube({{0, bottom, -0.005F}, {0, top, 0}}, {radius * 1.2F, radius, radius, radius * 1.2F}, {}, 12, 5);
    for (Vertex& vertex : neck.vertices)
        vertex.uv = tile.Uv({0, vertex.position.y});
    neck.Bind(BindToTrunk);
    return neck;
}

Mesh Hand(const Skeleton& skeleton, Vector2 uv)
{
    Mesh hand = Ellipsoid({0.036F, 0, 0}, {0.046F, 0.015F, 0.031F}, uv, 8);
    hand.Append(Tube({{-0.04F, 0, 0}, {0.02F, 0, 0}}, {0.021F, 0.014F}, uv, 6, 1));
    // The last radius is 0, which closes the fingertip.
    const std::vector finger{0.0085F, 0.008F, 0.0072F, 0.0F};
    for (const auto& [z, length] : Points{{0.02F, 0.058F}, {0.007F, 0.064F}, {-0.007F, 0.06F}, {-0.02F, 0.048F}}) {
        const Vector3 knuckle{0.058F, 0, z};
        const Vector3 tip = knuckle + Vector3{length, -0.018F, z * 0.15F};
        hand.Append(Tube({knuckle, Lerp(knuckle, tip, 0.5F) + UpAxis * 0.005F, Lerp(knuckle, tip, 0.92F), tip}, finger,
                         uv, 5, 3));
    }
    hand.Append(
        Tube({{0.018F, -0.002F, 0.016F}, {0.042F, -0.01F, 0.038F}, {0.064F, -0.016F, 0.044F}, {0.07F, -0.017F, 0.045F}},
             finger, uv, 5, 3));
    // The hand is built with its wrist at the origin. It has to move before it is bound, because
    // BindToArm compares x with the skeleton's joints.
    hand.Move(skeleton.At(Bone::LeftHand));
    hand.Bind([&](Vector3 position) { return BindToArm(skeleton, position); });
    return hand;
}

} // namespace

Mesh BuildBareParts(const Character& character, const Skeleton& skeleton, Atlas& atlas)
{
    Mesh mesh = Neck(character, atlas);
    if (ShowsEars(character.hairstyle))
        mesh.AppendPair(OnBody(character.face, Ear(character.face.skin, atlas)));
    mesh.AppendPair(Hand(skeleton, atlas.Plain(character.face.skin)));
    return mesh;
}

Binding BindToTrunk(Vector3 position)
{
    // The stretches don't overlap, so a point blends two neighbouring bones at most: at 1.23 m
    // chest and neck, at 1.28 m neck and head.
    return BindAlong(position.y, Bone::Hips,
                     {{Bone::Spine, 0.83F, 0.95F},
                      {Bone::Chest, 0.97F, 1.09F},
                      {Bone::Neck, 1.205F, 1.255F},
                      {Bone::Head, 1.255F, 1.31F}});
}

Binding BindToArm(const Skeleton& skeleton, Vector3 position)
{
    const float elbow = skeleton.At(Bone::LeftLowerArm).x;
    const float wrist = skeleton.At(Bone::LeftHand).x;
    // On the left arm x grows toward the hand, so it can serve as the distance along the limb.
    return BindAlong(
        position.x, Bone::LeftUpperArm,
        {{Bone::LeftLowerArm, elbow - 0.05F, elbow + 0.05F}, {Bone::LeftHand, wrist - 0.02F, wrist + 0.02F}});
}

} // namespace velmo::presets
