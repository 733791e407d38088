#pragma once

#include "platform/render/render_texture.h"
#include "platform/render/shot.h"
#include "platform/scene/component.h"

#include <optional>

namespace velmo {

/// The bit of a camera's `cullingMask` that stands for a layer, 0 to 31.
constexpr std::uint32_t LayerBit(int layer)
{
    return std::uint32_t{1} << layer;
}

/// A rectangle of the window in screen units, measured from its top left corner.
struct Viewport {
    Vector2 corner;
    Vector2 size;
};

/// Looks along its object's forward axis. It draws nothing by itself: a view in the window asks it for shots.
class Camera : public Component {
public:
    static constexpr std::string_view MainTag = "MainCamera";

    Lens lens;
    std::uint32_t cullingMask = ~std::uint32_t{0};
    /// Gives the picture its size and shape. Without one, the picture has those of its view.
    std::shared_ptr<RenderTexture> targetTexture;
    /// Where the picture lies, written by the view that shows it. Without one, it counts as filling the window.
    std::optional<Viewport> viewport;
    /// The part of the window in which nothing covers or crops the picture, if its view tells.
    std::optional<Viewport> safeArea;

    /// The current world's first running camera whose object has this tag; empty when there is none.
    static Handle<Camera> WithTag(std::string_view tag);
    static Handle<Camera> Main() { return WithTag(MainTag); }

    /// The viewport, or else the window.
    Viewport Area() const;
    /// The picture's width over its height.
    float Aspect() const;

    /// Where a point shows in the window, in screen units from the top left corner, so y grows downwards. z is its
    /// distance ahead of the camera in metres; x and y mean nothing unless that is positive.
    Vector3 WorldToScreenPoint(Vector3 point) const;

    /// The running renderers on this camera's layers, as they stand now.
    Shot Capture() const;

private:
    void OnCreate() override;
};

} // namespace velmo
