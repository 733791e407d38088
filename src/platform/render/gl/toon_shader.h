#pragma once

#include "platform/render/gl/shader.h"
#include "platform/render/gl/texture_cache.h"

namespace velmo {

/// Shades `DrawList` corners, with one small program for each mix of textures: a software driver pays for every
/// instruction at every pixel. The colours that it writes are premultiplied by their alpha.
class ToonShader {
public:
    enum Attribute { Position, UvAndLight, VertexColor };

    /// Makes the current context draw with this material.
    void Use(const Material& material, Color tint);
    void EndFrame() { textures_.DropUnused(); }

private:
    QOpenGLShaderProgram& ProgramFor(const Material& material);

    std::map<std::string, std::unique_ptr<QOpenGLShaderProgram>> programs_;
    TextureCache textures_;
};

} // namespace velmo
