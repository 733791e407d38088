#pragma once

#include "platform/render/shot.h"
#include "platform/system/picture.h"

namespace velmo {

/// Draws shots into memory, for tools and tests. It starts Qt when the program has not.
class OffscreenRenderer {
public:
    /// Throws `std::runtime_error` when there is no OpenGL to draw with.
    OffscreenRenderer();
    ~OffscreenRenderer();

    /// The ground is clear.
    Picture Draw(const Shot& shot, int width, int height);

private:
    struct Context;
    std::unique_ptr<Context> context_;
};

} // namespace velmo
