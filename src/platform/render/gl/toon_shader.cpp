#include "platform/render/gl/toon_shader.h"

namespace velmo {

namespace {

constexpr const char* VertexSource = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec3 uvAndLight;
layout(location = 2) in vec4 vertexColor;
uniform vec4 uvPlacement;
out vec2 uv;
out float light;
out vec4 color;

void main()
{
    gl_Position = position;
    uv = uvAndLight.xy * uvPlacement.xy + uvPlacement.zw;
    light = uvAndLight.z;
    color = vertexColor;
}
)";

constexpr const char* FragmentSource = R"(
in vec2 uv;
in float light;
in vec4 color;
uniform vec4 litColor;
uniform vec4 shadeColor;
uniform vec4 glowColor;
uniform sampler2D litTexture;
uniform sampler2D shadeTexture;
uniform sampler2D glowTexture;
uniform vec2 shadeEdge;
uniform float cutoff;
out vec4 result;

void main()
{
    vec4 lit = litColor;
    vec3 shade = shadeColor.rgb;
    vec3 glow = glowColor.rgb;
#ifdef LIT_TEXTURE
    vec4 texel = texture(litTexture, uv);
    lit *= texel;
#endif
#if defined(SHARED_TEXTURE)
    shade *= texel.rgb;
#elif defined(SHADE_TEXTURE)
    shade *= texture(shadeTexture, uv).rgb;
#endif
#ifdef GLOW_TEXTURE
    glow *= texture(glowTexture, uv).rgb;
#endif

    float facing = light;
#ifdef BACK_FACES
    facing = gl_FrontFacing ? light : -light;
#endif
    // However hard a material wants the edge of its shade, it is never sharper than a pixel.
    float blur = fwidth(facing) * 0.5 + 0.001;
    vec4 surface = vec4(mix(shade, lit.rgb, smoothstep(shadeEdge.x - blur, shadeEdge.y + blur, facing)), lit.a);
#ifdef VERTEX_COLORS
    surface *= color;
#endif
#ifdef CUTOUT
    if (surface.a < cutoff)
        discard;
#endif
    result = vec4(surface.rgb + glow, 1.0);
#ifdef BLEND
    result = min(result, 1.0) * surface.a;
#endif
}
)";

bool HasOwnShadeTexture(const Material& material)
{
    return material.shade.texture && material.shade.texture != material.lit.texture;
}

/// Exporters give a glow texture to materials that do not glow.
bool HasGlowTexture(const Material& material)
{
    const Color glow = material.glow.color;
    return material.glow.texture && glow.r + glow.g + glow.b > 0;
}

std::string DefinesFor(const Material& material)
{
    const std::pair<bool, const char*> features[]{
        {material.lit.texture != nullptr, "LIT_TEXTURE"},
        {material.shade.texture && !HasOwnShadeTexture(material), "SHARED_TEXTURE"},
        {HasOwnShadeTexture(material), "SHADE_TEXTURE"},
        {HasGlowTexture(material), "GLOW_TEXTURE"},
        {material.usesVertexColors, "VERTEX_COLORS"},
        {material.cull != Material::Cull::Back, "BACK_FACES"},
        {material.alpha == Material::Alpha::Cutout, "CUTOUT"},
        {material.alpha == Material::Alpha::Blend, "BLEND"},
    };
    std::string defines;
    for (const auto& [wanted, name] : features) {
        if (wanted)
            defines.append("#define ").append(name).append("\n");
    }
    return defines;
}

} // namespace

void ToonShader::Use(const Material& material, Color tint)
{
    QOpenGLShaderProgram& program = ProgramFor(material);
    program.bind();

    int unit = 0;
    const auto setPaint = [&](const Paint& paint, const char* colorName, const char* textureName, bool textured) {
        const Color color = paint.color;
        program.setUniformValue(colorName, color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a);
        if (textured) {
            textures_.Bind(paint.texture, unit);
            program.setUniformValue(textureName, unit++);
        }
    };
    setPaint(material.lit, "litColor", "litTexture", material.lit.texture != nullptr);
    setPaint(material.shade, "shadeColor", "shadeTexture", HasOwnShadeTexture(material));
    setPaint(material.glow, "glowColor", "glowTexture", HasGlowTexture(material));
    program.setUniformValue("uvPlacement", material.uvScale.x, material.uvScale.y, material.uvOffset.x,
                            material.uvOffset.y);
    program.setUniformValue("shadeEdge", material.shadeEnd, material.litStart);
    program.setUniformValue("cutoff", material.cutoff);
}

QOpenGLShaderProgram& ToonShader::ProgramFor(const Material& material)
{
    const std::string defines = DefinesFor(material);
    auto& program = programs_[defines];
    if (!program)
        program = CompileShader(VertexSource, defines + FragmentSource);
    return *program;
}

} // namespace velmo
