/*
 * Uploads a texture when it is first bound and keeps it for later frames. `Bind` resets an entry's
 * idle count and `DropUnused` raises it, so an entry lives for as long as it is bound often
 * enough. `DropUnused` is meant to run once a frame, and both need the context current, since they
 * create or free OpenGL objects.
 */
#include "platform/render/gl/texture_cache.h"

#include "platform/scene/log.h"
#include "platform/system/picture.h"

#include <QOpenGLTexture>

namespace velmo {

namespace {

/// A face fills a few hundred pixels of the screen, and a software driver keeps its textures in our own memory.
constexpr int MaxEdge = 1024;
// Counted in calls of `DropUnused`: at 60 a second, 600 calls are 10 seconds.
constexpr int MaxIdleFrames = 600;

QOpenGLTexture::WrapMode ToWrapMode(Texture::Wrap wrap)
{
    if (wrap == Texture::Wrap::Clamp)
        return QOpenGLTexture::ClampToEdge;
    return wrap == Texture::Wrap::Mirror ? QOpenGLTexture::MirroredRepeat : QOpenGLTexture::Repeat;
}

std::unique_ptr<QOpenGLTexture> Upload(const Texture& texture)
{
    auto picture = DecodePicture(*texture.file, MaxEdge);
    if (!picture) {
        log::Error("{} cannot be decoded", texture.name);
        // One white pixel stands in, four bytes of 255. It is cached like any other texture, so
        // the decoding is not tried again while the entry lives.
        picture = Picture{1, 1, Bytes(4, 255)};
    }
    auto uploaded = std::make_unique<QOpenGLTexture>(QOpenGLTexture::Target2D);
    uploaded->setFormat(QOpenGLTexture::RGBA8_UNorm);
    uploaded->setSize(picture->width, picture->height);
    // Must precede `allocateStorage`. `setData` then fills the smaller levels from the first.
    uploaded->setMipLevels(uploaded->maximumMipLevels());
    uploaded->allocateStorage(QOpenGLTexture::RGBA, QOpenGLTexture::UInt8);
    uploaded->setData(QOpenGLTexture::RGBA, QOpenGLTexture::UInt8, picture->rgba.data());
    uploaded->setMinMagFilters(QOpenGLTexture::LinearMipMapNearest, QOpenGLTexture::Linear);
    uploaded->setWrapMode(QOpenGLTexture::DirectionS, ToWrapMode(texture.wrapU));
    uploaded->setWrapMode(QOpenGLTexture::DirectionT, ToWrapMode(texture.wrapV));
    return uploaded;
}

} // namespace

TextureCache::TextureCache() = default;
// Defined here because the header only declares `QOpenGLTexture`, and destroying the entries needs
// the whole type.
TextureCache::~TextureCache() = default;

void TextureCache::Bind(const std::shared_ptr<const Texture>& texture, unsigned unit)
{
    // Adds an empty entry for a new texture. The key is the pointer, not the contents: two equal
    // `Texture` objects are uploaded separately, and an entry keeps its `Texture` alive.
    Entry& entry = entries_[texture];
    if (!entry.texture)
        entry.texture = Upload(*texture);
    entry.idleFrames = 0;
    entry.texture->bind(unit);
}

void TextureCache::DropUnused()
{
    // An entry goes on the 601st call since it was last bound. `erase` gives the next entry, so
    // the loop must not step on by itself as well.
    for (auto entry = entries_.begin(); entry != entries_.end();)
        entry = ++entry->second.idleFrames > MaxIdleFrames ? entries_.erase(entry) : std::next(entry);
}

} // namespace velmo
