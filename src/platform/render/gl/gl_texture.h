#pragma once

#include "platform/render/material.h"

#include <QOpenGLTexture>
#include <QSize>

namespace velmo {

/// An RGBA texture of the current context, with nothing in it yet.
std::unique_ptr<QOpenGLTexture> MakeTexture(QSize size, bool withMipLevels);

/// A material's texture in the current context.
class GlTexture {
public:
    explicit GlTexture(const Texture& texture);

    void Bind(unsigned unit) { texture_->bind(unit); }

private:
    std::unique_ptr<QOpenGLTexture> texture_;
};

} // namespace velmo
