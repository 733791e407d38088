#pragma once

#include "platform/render/gl/gl_texture.h"
#include "platform/render/texture_cache.h"

#include <QOpenGLShaderProgram>

namespace velmo {

/// Shades `DrawList` corners as `software::Surface` does. The colours that it writes are premultiplied.
class ToonShader {
public:
    enum Attribute { Position, UvAndLight, VertexColor };

    /// Needs OpenGL 3.3 or OpenGL ES 3.0.
    ToonShader();

    void BeginFrame(QSize pictureSize);
    void Use(const Material& material, Color tint);
    void EndFrame() { textures_.EndFrame(); }

private:
    QOpenGLShaderProgram program_;
    TextureCache<GlTexture> textures_;
};

} // namespace velmo
