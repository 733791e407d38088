#pragma once

#include "platform/render/draw_list.h"

#include <QSize>

namespace velmo {

/// Draws shots into an OpenGL texture of its own: on a clear ground, top row first, with premultiplied alpha. One
/// context must be current whenever it is made, used or destroyed.
class PictureSource {
public:
    virtual ~PictureSource() = default;

    /// Draws with the graphics chip where there is one, and otherwise on the processor.
    static std::unique_ptr<PictureSource> ForCurrentContext();

    /// Gives the part of the texture that was drawn. The rest holds anything.
    virtual PixelRect Draw(const Shot& shot, QSize size) = 0;

    /// Needs a `Draw` first. The texture stays the same while the size does.
    virtual unsigned TextureId() const = 0;

    /// Parts of the last drawn part, which do not overlap, and outside which it is clear. None when that is not known.
    virtual std::span<const PixelRect> Parts() const { return {}; }
};

} // namespace velmo
