#pragma once

#include "platform/vision/gray_image.h"

namespace velmo::vision {

/// A shifted, turned and scaled set of axes laid over an image.
struct Window {
    /// Where the window's (0, 0) lies in the image.
    Vector2 origin;
    /// One step along the window's x axis, in the image.
    Vector2 step{1, 0};

    Vector2 ToImage(Vector2 point) const { return origin + step * point.x + Vector2{-step.y, step.x} * point.y; }
    Vector2 FromImage(Vector2 point) const;

    /// The window whose (0, 0) lies at `corner` of this one, and which takes `steps` for each step of this one.
    Window Inner(Vector2 corner, float steps) const { return {ToImage(corner), step / steps}; }
};

/// The window that carries the points `from` as closely as possible onto as many points `to`.
Window FitWindow(std::span<const Vector2> from, std::span<const Vector2> to);

/// What is seen through a window, smoothed where it shrinks the image. Beyond the image its edge is repeated.
GrayImage Resample(const GrayImage& image, const Window& window, int width, int height);

} // namespace velmo::vision
