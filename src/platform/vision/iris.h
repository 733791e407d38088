#pragma once

#include "platform/vision/gray_image.h"

namespace velmo::vision {

struct Iris {
    /// In image pixels.
    Vector2 centre;
    /// From the middle between the eye's corners, in eye widths: x to the image's right, y down.
    Vector2 offset;
    /// How much darker it is than the eye beside it, against the skin's brightness. Near 0 for a closed eye, whose
    /// lashes are as dark in one place as in the next.
    float contrast = 0;
};

/// Finds the dark disc between an eye's corners, given from the image's left to its right.
Iris FindIris(const GrayImage& image, Vector2 leftCorner, Vector2 rightCorner);

} // namespace velmo::vision
