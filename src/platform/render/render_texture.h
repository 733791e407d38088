#pragma once

namespace velmo {

/// The size, in pixels, at which a camera draws whatever the size of its view. Storage is the view's: it follows a
/// change when it next draws.
struct RenderTexture {
    int width = 1024;
    int height = 1024;

    friend bool operator==(RenderTexture, RenderTexture) = default;
};

} // namespace velmo
