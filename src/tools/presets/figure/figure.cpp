/*
 * Assembles a figure from hair, face, bare skin and clothes, which all paint into one texture
 * through a shared atlas. The hair comes first because its shadow is painted on the face, and the
 * face comes before the skeleton, which needs the eye's pivot. The texture is handed over only
 * after the last part has been painted.
 */
#include "tools/presets/figure/figure.h"

#include "tools/presets/figure/body.h"
#include "tools/presets/figure/face.h"
#include "tools/presets/figure/glasses.h"
#include "tools/presets/figure/hairstyles.h"
#include "tools/presets/figure/outfits.h"
#include "tools/presets/modelling/tint.h"

namespace velmo::presets {

namespace {

/// A part of the face with its morphs.
Part Expressive(Material material, const std::function<Mesh(const FacePose&)>& meshFor)
{
    Part part{std::move(material), meshFor({})};
    for (const Expression& expression : Expressions()) {
        const Mesh posed = meshFor(expression.pose);
        std::vector<Vector3>& moves = part.morphs.emplace_back();
        // Vertices are paired by index, so `meshFor` must return the same ones in the same order
        // for every pose.
        for (std::size_t i = 0; i < posed.vertices.size(); ++i)
            moves.push_back(posed.vertices[i].position - part.mesh.vertices[i].position);
    }

    return part;
}

/// Long hair rests on the shoulders and stays there when the head turns.
Binding BindHair(Vector3 position)
{
    return BindAlong(position.y, Bone::Chest, {{Bone::Head, 1.16F, 1.29F}});
}

} // namespace

Figure BuildFigure(const Character& character)
{
    const FaceLook& look = character.face;
    Picture texture;
    Atlas atlas(texture);
    Mesh hair = BuildHair(character, atlas);
    const Face face(character, hair, atlas);
    const Skeleton skeleton(character.breadth, OnBody(look, face.LeftEyePivot()));

    Part skin =
        Expressive({"Skin", Rgb(0xF0CFC8)}, [&](const FacePose& pose) { return OnBody(look, face.Skin(pose)); });
    skin.mesh.Append(BuildBareParts(character, skeleton, atlas));
    // The bare parts were appended behind the face, so its indices still hold. The added entries
    // are zero, and no expression moves ears, neck or hands.
    for (std::vector<Vector3>& moves : skin.morphs)
        moves.resize(skin.mesh.vertices.size());
    Part features = Expressive({"Features", Rgb(0xF5EBEB)},
                               [&](const FacePose& pose) { return OnBody(look, face.Features(pose)); });

    // The glasses join after the face is painted, so they cast no shadow on it.
    hair.Append(BuildGlasses(character, atlas));
    hair = OnBody(look, hair);
    // BindHair expects heights on the body, so OnBody has to come first.
    hair.Bind(BindHair);
    Mesh clothes = BuildClothes(character, skeleton, atlas);

    return {skeleton,
            std::move(texture),
            {std::move(skin), std::move(features)},
            {{{"Hair", Rgb(0xC9BAC6), true}, std::move(hair)}, {{"Clothes", Rgb(0xCDC3D2), true}, std::move(clothes)}}};
}

} // namespace velmo::presets
