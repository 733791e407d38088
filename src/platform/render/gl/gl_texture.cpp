/*
 * Turns a material's encoded picture into a mipmapped texture of the current context.
 * `MakeTexture` only reserves storage, so it also serves callers that fill the texture themselves.
 * The `GlTexture` constructor decodes the picture, fills such storage and then sets filters and
 * wrapping.
 */
#include "platform/render/gl/gl_texture.h"

#include "platform/render/texture_cache.h"

namespace velmo {

namespace {

QOpenGLTexture::WrapMode ToWrapMode(Texture::Wrap wrap)
{
    if (wrap == Texture::Wrap::Clamp)
        return QOpenGLTexture::ClampToEdge;
    return wrap == Texture::Wrap::Mirror ? QOpenGLTexture::MirroredRepeat : QOpenGLTexture::Repeat;
}

} // namespace

std::unique_ptr<QOpenGLTexture> MakeTexture(QSize size, bool withMipLevels)
{
    auto texture = std::make_unique<QOpenGLTexture>(QOpenGLTexture::Target2D);
    texture->setFormat(QOpenGLTexture::RGBA8_UNorm);
    texture->setSize(size.width(), size.height());
    // Format, size and level count must be set before `allocateStorage`, which fixes them. A full
    // chain runs down to 1 x 1: a 1024 x 512 texture has 11 levels.
    texture->setMipLevels(withMipLevels ? texture->maximumMipLevels() : 1);
    texture->allocateStorage(QOpenGLTexture::RGBA, QOpenGLTexture::UInt8);
    return texture;
}

GlTexture::GlTexture(const Texture& texture)
{
    const Picture picture = DecodeTexture(texture);
    texture_ = MakeTexture({picture.width, picture.height}, true);
    // Filling the first level also makes Qt generate the smaller ones, which the minifying filter
    // below reads.
    texture_->setData(QOpenGLTexture::RGBA, QOpenGLTexture::UInt8, picture.rgba.data());
    texture_->setMinMagFilters(QOpenGLTexture::LinearMipMapLinear, QOpenGLTexture::Linear);
    texture_->setWrapMode(QOpenGLTexture::DirectionS, ToWrapMode(texture.wrapU));
    texture_->setWrapMode(QOpenGLTexture::DirectionT, ToWrapMode(texture.wrapV));
}

} // namespace velmo
