#pragma once

#include "platform/base/bytes.h"

#include <optional>

namespace velmo {

/// Pixels in memory: 8-bit RGBA with straight alpha, top row first, rows unpadded.
struct Picture {
    int width = 0;
    int height = 0;
    Bytes rgba;
};

struct PictureSize {
    int width = 0;
    int height = 0;
};

/// The size that `DecodePicture` would give, from the file's header alone.
std::optional<PictureSize> MeasurePicture(ByteView file);

/// Decodes a JPEG or PNG file's bytes and turns a photograph upright. Gives none for anything else, and refuses a
/// picture above 64 megapixels before decoding it. With a `maxEdge`, a larger picture is shrunk to fit it.
std::optional<Picture> DecodePicture(ByteView file, int maxEdge = 0);

Bytes EncodePng(const Picture& picture);

/// Resamples smoothly to the given size.
Picture ResizePicture(const Picture& picture, int width, int height);

} // namespace velmo
