/*
 * Shades triangles in two tones, with a glow added on top. The vertex stage takes corners already
 * projected to pixels, and the fragment stage mixes the shade and lit paints by the light's
 * cosine. `BeginFrame` binds the program and must come before `Use`, which sets one material's
 * uniforms and binds its textures; `EndFrame` passes the end of the frame on to the texture cache.
 */
#include "platform/render/gl/toon_shader.h"

#include "platform/base/log.h"

#include <QOpenGLContext>

namespace velmo {

namespace {

// Positions come in pixels, with the reciprocal of the clip-space w in their w. Dividing by it
// restores a w for perspective-correct interpolation, and the chip's own division undoes it. In a
// picture 800 wide, x = 600 becomes 0.5; with w = 0.25 that is sent as 2 with w 4, and lands at
// 0.5 again. The centroid outputs keep samples at a triangle's edge from reading outside it.
constexpr const char* VertexSource = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec3 uvAndLight;
layout(location = 2) in vec4 vertexColor;
uniform vec2 pictureSize;
uniform vec4 uvPlacement;
uniform bool usesVertexColors;
centroid out vec2 uv;
centroid out vec4 color;
out float light;

void main()
{
    gl_Position = vec4(position.xy / pictureSize * 2.0 - 1.0, position.z, 1.0) / position.w;
    uv = uvAndLight.xy * uvPlacement.xy + uvPlacement.zw;
    color = usesVertexColors ? vertexColor : vec4(1.0);
    light = uvAndLight.z;
}
)";

constexpr const char* FragmentSource = R"(
centroid in vec2 uv;
centroid in vec4 color;
in float light;
uniform vec4 litColor, shadeColor, glowColor;
uniform bool litTextured, shadeTextured, glowTextured;
uniform sampler2D litTexture, shadeTexture, glowTexture;
uniform vec2 shadeEdge;
uniform float cutoff;
uniform bool blends;
out vec4 result;

void main()
{
    vec4 lit = litTextured ? litColor * texture(litTexture, uv) : litColor;
    vec4 shade = shadeTextured ? shadeColor * texture(shadeTexture, uv) : shadeColor;
    vec4 glow = glowTextured ? glowColor * texture(glowTexture, uv) : glowColor;

    float blur = fwidth(light) * 0.5 + 0.001;
    float lightness = smoothstep(shadeEdge.x - blur, shadeEdge.y + blur, gl_FrontFacing ? light : -light);
    vec4 surface = vec4(mix(shade.rgb, lit.rgb, lightness), lit.a) * color;
    if (surface.a < cutoff)
        discard;
    result = vec4(min(surface.rgb + glow.rgb, 1.0), 1.0) * (blends ? surface.a : 1.0);
}
)";

} // namespace

ToonShader::ToonShader()
{
    // The version has to open each source, and OpenGL ES needs a float precision for the fragment
    // stage.
    const QByteArray version =
        QOpenGLContext::currentContext()->isOpenGLES() ? "#version 300 es\nprecision highp float;\n" : "#version 330\n";
    if (!program_.addShaderFromSourceCode(QOpenGLShader::Vertex, version + VertexSource)
        || !program_.addShaderFromSourceCode(QOpenGLShader::Fragment, version + FragmentSource) || !program_.link())
        log::Error("The avatars' shader cannot be built: {}", program_.log().toStdString());
}

void ToonShader::BeginFrame(QSize pictureSize)
{
    program_.bind();
    program_.setUniformValue("pictureSize", pictureSize);
}

void ToonShader::Use(const Material& material, Color tint)
{
    // Uniform names are put together from a prefix, such as "lit" + "Color", so renaming one in
    // the GLSL means changing it here too. The tint multiplies all three paints, the glow
    // included.
    const auto setPaint = [&](const QByteArray& name, const Paint& paint, int unit) {
        const Color color = paint.color;
        program_.setUniformValue((name + "Color").constData(), color.r * tint.r, color.g * tint.g, color.b * tint.b,
                                 color.a * tint.a);
        program_.setUniformValue((name + "Textured").constData(), paint.texture != nullptr);
        // Set even without a texture, so that each sampler keeps a unit of its own. The flag above
        // stops the shader from reading a unit to which this paint has bound nothing.
        program_.setUniformValue((name + "Texture").constData(), unit);
        if (paint.texture)
            textures_.Get(paint.texture).Bind(unit);
    };
    setPaint("lit", material.lit, 0);
    setPaint("shade", material.shade, 1);
    setPaint("glow", material.glow, 2);
    program_.setUniformValue("uvPlacement", material.uvScale.x, material.uvScale.y, material.uvOffset.x,
                             material.uvOffset.y);
    program_.setUniformValue("usesVertexColors", material.usesVertexColors);
    program_.setUniformValue("shadeEdge", material.shadeEnd, material.litStart);
    // Alpha is never below -1, so other materials discard nothing.
    program_.setUniformValue("cutoff", material.alpha == Material::Alpha::Cutout ? material.cutoff : -1.0F);
    program_.setUniformValue("blends", material.alpha == Material::Alpha::Blend);
}

} // namespace velmo
