/*
 * Makes the renderer's textures and materials from a model file. Textures come first and keep the
 * file's order, because materials refer to them by number. A material starts from glTF's own
 * description, whose linear colours are converted to sRGB, and the VRM properties with the same
 * number are then laid over it. Paints that those leave out fall back to what is already there, so
 * the glTF pass must run first.
 */
#include "platform/avatar/vrm/materials.h"

#include "platform/base/format.h"

namespace velmo::vrm {

namespace {

constexpr std::array<float, 4> White{1, 1, 1, 1};
constexpr std::array<float, 4> Black{0, 0, 0, 1};
constexpr float MaxOrder = 5000;

// A missing sampler or mode repeats, which is glTF's default.
Texture::Wrap ReadWrap(const Json& sampler, const char* name)
{
    constexpr int clampToEdge = 33071;
    constexpr int mirroredRepeat = 33648;
    const Json& wrap = Member(sampler, name);
    if (wrap == clampToEdge)
        return Texture::Wrap::Clamp;
    return wrap == mirroredRepeat ? Texture::Wrap::Mirror : Texture::Wrap::Repeat;
}

std::shared_ptr<const Texture> TextureOf(const Json& object, const char* name, const Textures& textures)
{
    // Gives null when no texture is named; a number beyond the list throws.
    const auto index = OptionalIndex(object, name, textures.size());
    return index ? textures[*index] : nullptr;
}

Paint ReadGltfPaint(std::array<float, 4> linear, const Json& textureInfo, const Textures& textures)
{
    return {FromLinear(linear[0], linear[1], linear[2], linear[3]), TextureOf(textureInfo, "index", textures)};
}

Material ReadGltfMaterial(const Json& source, const Textures& textures)
{
    Material material;
    const Json& surface = Member(source, "pbrMetallicRoughness");
    const Json& texture = Member(surface, "baseColorTexture");
    const Paint paint = ReadGltfPaint(NumbersOr(surface, "baseColorFactor", White), texture, textures);
    if (Member(source, "extensions").contains("KHR_materials_unlit"))
        material.lit = material.shade = paint;
    else {
        material.SetPhysicalPaint(paint, NumberOr(surface, "metallicFactor", 1),
                                  NumberOr(surface, "roughnessFactor", 1));
        // The factor in a glTF file has three numbers, so the alpha of 1 from `Black` stays.
        material.glow =
            ReadGltfPaint(NumbersOr(source, "emissiveFactor", Black), Member(source, "emissiveTexture"), textures);
    }

    // Only the placement of the base colour's texture is read, and it is set for the whole
    // material.
    const Json& placement = Member(Member(texture, "extensions"), "KHR_texture_transform");
    const auto scale = NumbersOr<2>(placement, "scale", {1, 1});
    const auto offset = NumbersOr<2>(placement, "offset", {0, 0});
    material.uvScale = {scale[0], scale[1]};
    material.uvOffset = {offset[0], offset[1]};

    const Json& mode = Member(source, "alphaMode");
    material.alpha = mode == "BLEND" ? Material::Alpha::Blend
        : mode == "MASK"             ? Material::Alpha::Cutout
                                     : Material::Alpha::Opaque;
    material.cutoff = NumberOr(source, "alphaCutoff", material.cutoff);
    material.cull = MemberOr(source, "doubleSided", false) ? Material::Cull::None : Material::Cull::Back;
    return material;
}

/// VRM's own material properties, which go before what glTF says of the same material.
class ShaderProperties {
public:
    ShaderProperties(const Json& source, const Textures& textures)
        : source_(source)
        , textures_(textures)
    {
    }

    void ApplyTo(Material& material) const
    {
        const auto shader = MemberOr<std::string>(source_, "shader", "");
        if (shader == "VRM/MToon")
            ApplyToon(material);
        else if (shader.starts_with("VRM/Unlit"))
            ApplyUnlit(shader, material);
        // Other shaders keep their glTF look and take only the order. Clamping comes before the
        // cast, as a float beyond the range of int has no defined result there.
        material.order = static_cast<int>(std::clamp(NumberOr(source_, "renderQueue", 0), 0.0F, MaxOrder));
    }

private:
    float Number(const char* name, float fallback) const
    {
        return NumberOr(Member(source_, "floatProperties"), name, fallback);
    }

    /// These colours are sRGB already.
    Paint ReadPaint(const char* colorName, const char* textureName, const Paint& fallback) const
    {
        // Colour and texture fall back separately: a file that gives a colour but no texture
        // changes the one and keeps the other.
        const Color base = fallback.color;
        const auto [r, g, b, a] =
            NumbersOr<4>(Member(source_, "vectorProperties"), colorName, {base.r, base.g, base.b, base.a});
        const auto texture = TextureOf(Member(source_, "textureProperties"), textureName, textures_);
        return {{Clamp01(r), Clamp01(g), Clamp01(b), Clamp01(a)}, texture ? texture : fallback.texture};
    }

    void ApplyToon(Material& material) const
    {
        material.SetPaint(ReadPaint("_Color", "_MainTex", material.lit));
        material.shade = ReadPaint("_ShadeColor", "_ShadeTexture", material.shade);
        material.glow = ReadPaint("_EmissionColor", "_EmissionMap", material.glow);
        // Shade ends at the shift, and full light starts between there and 1. With a shift of 0
        // and the default of 0.9 it starts at Lerp(1, 0, 0.9) = 0.1; a value of 1 puts both at the
        // same point, which leaves a hard edge.
        material.shadeEnd = std::clamp(Number("_ShadeShift", 0), -1.0F, 1.0F);
        material.litStart = Lerp(1.0F, material.shadeEnd, Number("_ShadeToony", 0.9F));
        material.usesVertexColors = false;

        // Opaque, cut out, blended, blended and writing depth.
        const float blendMode = Number("_BlendMode", static_cast<float>(material.alpha));
        // Mode 3 is clamped to 2, which is `Blend`, so the depth flag must be taken from the
        // number before clamping. The cast needs the enum to keep the order given above.
        material.alpha = static_cast<Material::Alpha>(std::clamp(blendMode, 0.0F, 2.0F));
        material.blendWritesDepth = blendMode == 3;
        material.cutoff = Number("_Cutoff", material.cutoff);
        material.cull =
            static_cast<Material::Cull>(std::clamp(Number("_CullMode", static_cast<float>(material.cull)), 0.0F, 2.0F));
    }

    void ApplyUnlit(std::string_view shader, Material& material) const
    {
        material.shade = material.lit = ReadPaint("_Color", "_MainTex", material.lit);
        // "Transparent" is looked for anywhere in the name because "VRM/UnlitTransparentZWrite"
        // ends otherwise. A name with neither word keeps glTF's alpha mode.
        if (shader.ends_with("Cutout"))
            material.alpha = Material::Alpha::Cutout;
        else if (shader.find("Transparent") != std::string_view::npos)
            material.alpha = Material::Alpha::Blend;
        material.blendWritesDepth = shader.ends_with("ZWrite");
    }

    const Json& source_;
    const Textures& textures_;
};

} // namespace

Color FromLinear(float r, float g, float b, float a)
{
    // The sRGB curve, by which 0.5 becomes about 0.735. A negative number takes the straight part
    // and is clamped to 0, so `pow` never gets one. Alpha is no colour and is only clamped.
    const auto encode = [](float linear) {
        return Clamp01(linear <= 0.0031308F ? linear * 12.92F : 1.055F * std::pow(linear, 1 / 2.4F) - 0.055F);
    };
    return {encode(r), encode(g), encode(b), Clamp01(a)};
}

Textures ReadTextures(GltfFile& file, const std::string& fileName)
{
    std::vector<std::shared_ptr<const Bytes>> images;
    for (const Json& image : file.List("images")) {
        const ByteView bytes = file.BufferView(image);
        file.Charge(bytes.size());
        // The bytes are copied as they stand, so textures do not depend on the file's buffer.
        // Textures that name the same image share one copy.
        images.push_back(std::make_shared<const Bytes>(bytes.begin(), bytes.end()));
    }

    Textures textures;
    for (const Json& texture : file.List("textures")) {
        const std::size_t image = CheckedIndex(Member(texture, "source"), images.size(), "source");
        const Json& sampler = file.Follow(texture, "sampler", "samplers");
        textures.push_back(
            std::make_shared<const Texture>(Texture{Format("{}: image {}", fileName, image), images[image],
                                                    ReadWrap(sampler, "wrapS"), ReadWrap(sampler, "wrapT")}));
    }
    return textures;
}

std::vector<Material> ReadMaterials(const GltfFile& file, const Textures& textures)
{
    const Json& properties = Member(Member(file.List("extensions"), "VRM"), "materialProperties");
    std::vector<Material> materials;
    for (const Json& source : file.List("materials")) {
        Material material = ReadGltfMaterial(source, textures);
        // Properties belong to the material of the same number, which is the count of those
        // finished so far. When the list is too short, the remaining materials stay as glTF
        // describes them.
        if (materials.size() < properties.size())
            ShaderProperties(properties.at(materials.size()), textures).ApplyTo(material);
        materials.push_back(std::move(material));
    }
    return materials;
}

} // namespace velmo::vrm
