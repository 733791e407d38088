/*
 * Scales a decoded picture down in passes and encodes each result as PNG until it fits or the
 * passes run out. Each pass starts from the decoded source and not from the previous result, so
 * the losses of resampling do not add up.
 */
#include "room/sync/image_shrinking.h"

#include "platform/base/log.h"
#include "platform/system/picture.h"

#include <algorithm>

namespace velmo {

namespace {

/// A file above the threshold starts at this scale, any other at its full size.
constexpr std::size_t INITIAL_RESIZE_THRESHOLD = 100 * Mebibyte;
constexpr float INITIAL_RESIZE_FACTOR = 0.1F;
constexpr float RESIZE_STEP = 0.95F;
constexpr int MAX_RESIZE_ATTEMPTS = 10;

double InMebibytes(std::size_t size)
{
    return static_cast<double>(size) / Mebibyte;
}

int Scaled(int length, float scale)
{
    // The cast rounds down, and the lower bound keeps a thin picture from losing a side: 7 pixels
    // at 0.1 would give 0 and become 1.
    return std::max(static_cast<int>(scale * static_cast<float>(length)), 1);
}

} // namespace

Bytes ResizeImageToMaxSize(Bytes bytes)
{
    if (bytes.size() <= MAX_IMAGE_SIZE)
        return bytes;
    log::Info("Starting image resize. Original size: {0:.2f} MB", InMebibytes(bytes.size()));
    const std::optional<Picture> source = DecodePicture(bytes);
    if (!source)
        throw std::runtime_error("the file is no picture that can be shrunk");

    // Ten passes from 1 go 1, 0.95, 0.9025 and so on to about 0.63; from 0.1 they end near 0.063.
    // A pass at 1 keeps the dimensions and only encodes anew.
    float scale = bytes.size() > INITIAL_RESIZE_THRESHOLD ? INITIAL_RESIZE_FACTOR : 1;
    for (int pass = 0; pass < MAX_RESIZE_ATTEMPTS && bytes.size() > MAX_IMAGE_SIZE; ++pass, scale *= RESIZE_STEP) {
        log::Info("Current size: {0:.2f} MB, still above target size of {1:.2f} MB. Continuing resize...",
                  InMebibytes(bytes.size()), InMebibytes(MAX_IMAGE_SIZE));
        bytes = EncodePng(ResizePicture(*source, Scaled(source->width, scale), Scaled(source->height, scale)));
        log::Info("After resize iteration, new size: {0:.2f} MB", InMebibytes(bytes.size()));
    }
    log::Info("Finished image resize. New size: {0:.2f} MB", InMebibytes(bytes.size()));
    return bytes;
}

} // namespace velmo
